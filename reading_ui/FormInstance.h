#pragma once

// The one-at-a-time life of a reading window, shared by all six of them. A
// window class derives from FormInstance<itself> beside its Qt base. The
// accessor instance() creates the window on first use and makes it the current
// instance; existing() answers without creating. A window whose Load step (run
// in its constructor) must already find itself through the accessor passes
// `this` to FormInstance from its constructor and becomes the current instance
// at once. A window built directly (a table laid out off screen) is not the
// instance unless adopt() makes it so. The instance is forgotten when the
// window starts closing (releaseInstance() from its closeEvent) or is
// destroyed, so that the next use creates a fresh window.

#include <QPointer>

namespace kestrune::reading_ui {

template <typename Form>
class FormInstance {
public:
    // The current window, created when there is none. Null when the window
    // closed itself again while it was being built.
    static Form* instance()
    {
        if (!s_current) {
            Form* made = new Form;
            if (!made->m_registeredWhileBuilt)
                adopt(made);
        }
        return s_current;
    }
    // The current window, or null; never creates one.
    static Form* existing() { return s_current; }
    // Makes a window built elsewhere the current instance.
    static void adopt(Form* form)
    {
        s_current = form;
        s_owner = static_cast<const FormInstance*>(form);
    }

    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;

protected:
    FormInstance() = default;
    explicit FormInstance(Form* self)
        : m_registeredWhileBuilt(true)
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
    bool m_registeredWhileBuilt = false;
    static inline QPointer<Form> s_current;
    // Which window is the instance, compared by address only.
    static inline const FormInstance* s_owner = nullptr;
};

} // namespace kestrune::reading_ui
