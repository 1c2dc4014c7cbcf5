// Members kept in an included file.
inline void Edits::InInlFile() {}  // must fail

inline void Edits::InlHeld()
{
    const MessageBatch held;
}
