/*
 * Gives the framework's errors one root class below std::exception, which holds the text that
 * what() returns. Each derived class passes its own name up as that text, so a handler for the
 * root can still tell the kinds apart.
 */
#pragma once
// The framework's exception family. Catch-all handlers catch RuntimeException and
// show their fixed texts; the two common kinds have their own classes.
#include "Holds.h"

#include <exception>
#include <string>

class ORVEX_SILENT("an exception and its text") RuntimeException : public std::exception {
public:
    RuntimeException() = default;
    explicit RuntimeException(std::string message) : message_(std::move(message)) {}
    // The pointer belongs to this object, so copy the text if it must outlive the exception. An
    // empty message falls back to the class name.
    const char* what() const noexcept override { return message_.empty() ? "RuntimeException" : message_.c_str(); }

private:
    std::string message_;
};

class ORVEX_SILENT("an exception and its text") NilObjectException : public RuntimeException {
public:
    NilObjectException() : RuntimeException("NilObjectException") {}
};

class ORVEX_SILENT("an exception and its text") OutOfBoundsException : public RuntimeException {
public:
    OutOfBoundsException() : RuntimeException("OutOfBoundsException") {}
};

class ORVEX_SILENT("an exception and its text") TypeMismatchException : public RuntimeException {
public:
    TypeMismatchException() : RuntimeException("TypeMismatchException") {}
};

class ORVEX_SILENT("an exception and its text") UnsupportedOperationException : public RuntimeException {
public:
    UnsupportedOperationException() : RuntimeException("UnsupportedOperationException") {}
};
