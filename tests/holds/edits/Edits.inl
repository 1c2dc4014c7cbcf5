// Members kept in an included file.
inline void Edits::InInlFile() {}  // must fail: hold-first

inline void Edits::InlHeld()
{
    const MessageBatch held;
}
