#pragma once

// The one-at-a-time life of a reading window, shared by all six of them. A
// window class derives from FormInstance<itself> beside its Qt base and passes
// `this` from its constructor: the window being built becomes the current
// instance at once, so its Load step (run in the constructor) already finds it
// through the accessor. The instance is forgotten when the window starts
// closing (releaseInstance() from its closeEvent) or is destroyed, so that the
// next use creates a fresh window.

#include <QPointer>

namespace kestrune::reading_ui {

template <typename Form>
class FormInstance {
public:
    // The current window, created when there is none. Null when the window's
    // Load closed it again.
    static Form* instance()
    {
        if (!s_current)
            (void)new Form;
        return s_current;
    }
    // The current window, or null; never creates one.
    static Form* existing() { return s_current; }

    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;

protected:
    explicit FormInstance(Form* self)
    {
        s_current = self;
        s_owner = this;
    }
    ~FormInstance() { releaseInstance(); }

    // This window is no longer the current instance (it is closing).
    void releaseInstance()
    {
        if (s_owner != this)
            return;
        s_owner = nullptr;
        s_current = nullptr;
    }

private:
    static inline QPointer<Form> s_current;
    // Which object registered last, compared by address only.
    static inline const FormInstance* s_owner = nullptr;
};

} // namespace kestrune::reading_ui
