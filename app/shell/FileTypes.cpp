/*
 * Holds the single FileType in a function-local static: InitFileTypes fills it, ReleaseFileTypes
 * empties it, and pSpecialAny returns nil outside that span.
 */
#include "app/shell/FileTypes.h"

namespace {
Ref<FileType>& SpecialAny()
{
    static Ref<FileType> type;
    return type;
}
}  // namespace

Ref<FileType> pSpecialAny() { return SpecialAny(); }

void InitFileTypes()
{
    const Ref<FileType> type = New<FileType>();
    type->Name = QStringLiteral("special/any");
    type->Extensions = QString();
    type->MacType = QStringLiteral("????");
    type->MacCreator = QStringLiteral("????");
    SpecialAny() = type;
}

void ReleaseFileTypes() { SpecialAny().Reset(); }
