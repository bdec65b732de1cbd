#pragma once

class kelScript;

// A reference to the script that waits for something to end (a child script, a cycler, a
// motion). The script forgets every link to it when it is deleted, so a child that outlives its
// caller wakes nobody instead of a deleted script.
class kelScriptLink
{
public:
    kelScriptLink() = default;
    explicit kelScriptLink(kelScript* script) { Set(script); }
    kelScriptLink(const kelScriptLink&) = delete;
    kelScriptLink& operator=(const kelScriptLink&) = delete;
    ~kelScriptLink() { Set(nullptr); }

    void Set(kelScript* script);
    kelScript* Get() const { return script; }
    // The script (when it still exists) advances at the next frame.
    void Wake() const;

private:
    friend class kelScript;

    kelScript* script = nullptr;
    kelScriptLink* previous = nullptr;
    kelScriptLink* next = nullptr;
};
