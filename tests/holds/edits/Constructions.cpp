// Constructors: the hold taken first or made by a delegation, and what runs
// apart from it.
#include "Edits.h"
#include "Raisers.h"

Constructions::Constructions() : Constructions(ConstructionHold()) {}
Constructions::Constructions(Integer width, Integer height) : Constructions(ConstructionHold(), width + Quiet() * height) {}
Constructions::Constructions(Integer width, Integer height, Integer depth)  // must fail: delegation-arguments
    : Constructions(ConstructionHold(), width + height + Shows() * depth)
{
}
// The delegated constructor's default argument, when the delegation leaves it out.
Constructions::Constructions(Double scale) : Constructions(ConstructionHold(), scale, 1) {}
Constructions::Constructions(Double scale, Double by) : Constructions(ConstructionHold(), scale * by) {}  // must fail: delegation-arguments
Constructions::Constructions(Boolean wide) : Constructions(ConstructionHold(), wide ? 2 : 1)  // must fail: delegation-body
{
    width_ += 1;
}
Constructions::Constructions(Double scale, Integer width) : Constructions(OutsideWork(scale > 0), width) {}
Constructions::Constructions(Boolean wide, Integer width) : Constructions(OutsideWork(false), width + wide) {}  // must fail: hold-holds
Constructions::Constructions(Boolean wide, Double scale)  // must fail: hold-made-first
    : Constructions(OutsideWork(wide && Shows() > 0), Integer(scale))
{
}
Constructions::Constructions(const String& name)  // must fail: try-handler
try : Constructions(ConstructionHold(), Integer(name.size())) {
} catch (...) {
    Shows();
}

// A copy taken by value, destroyed apart from the hold.
Constructions::Constructions(const Loud& loud) : Constructions(ConstructionHold(), loud) {}  // must fail: delegation-arguments

Constructions::Constructions(const ConstructionHold&, Integer width) : width_(width + Shows()) {}
Constructions::Constructions(const ConstructionHold&, Double scale, Integer width) : width_(Integer(scale) * width) {}
Constructions::Constructions(const OutsideWork&, Integer width) : width_(width) {}
Constructions::Constructions(const ConstructionHold&, Loud) {}
