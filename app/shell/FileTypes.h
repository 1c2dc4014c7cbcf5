#pragma once
// The program's one document file type. It is filled at start-up and nothing
// consults it: the program opens and saves no documents.
#include "platform/Ref.h"
#include "platform/Types.h"

struct FileType {
    String Name;
    String Extensions;
    String MacType;
    String MacCreator;
};

// "special/any", no extensions, type and creator "????"; nil before start-up fills it.
Ref<FileType> pSpecialAny();
void InitFileTypes();
void ReleaseFileTypes();
