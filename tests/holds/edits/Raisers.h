#pragma once
// What the cases call: code that raises a text, and code that raises none.
// (Not reached from the cases' umbrella: its classes are not a host's.)
#include "platform/Messages.h"
#include "platform/Types.h"

inline Integer Shows()
{
    MsgBox("shown");
    return 1;
}

inline Integer Quiet() { return 2; }

// Destroyed, it raises a text.
struct Noisy {
    ~Noisy() { Shows(); }
    Integer Value() const { return 3; }
};

inline Noisy MakeNoisy() { return Noisy(); }

// Destroyed, it raises none.
struct Calm {
    ~Calm() { Quiet(); }
    Integer Value() const { return 4; }
};

// Destroying it destroys a Noisy (its destructor is the compiler's).
struct Holder {
    Calm calm;
    Noisy noisy;
};

// A piece of the work outside a call, which holds its own texts.
struct Work {
    Integer Run()
    {
        const OutsideWork work;
        return Shows();
    }
};

// Two functions that call each other, one of which raises a text: each does.
Integer CycleBack(Integer n);
inline Integer CycleForth(Integer n) { return n > 0 ? CycleBack(n - 1) : Shows(); }
inline Integer CycleBack(Integer n) { return CycleForth(n); }

// A template whose instance's member raises a text.
template <class T>
struct Box {
    T Loud() const { return T(Shows()); }
};
