#pragma once
// Drives modal windows in headless tests: each step acts on the next modal
// window of its type as soon as it shows.  A modal window that no step
// expects fails the test and is closed, so a test never hangs on one.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <deque>

namespace testwindows {

class ModalScript {
public:
    ModalScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    ~ModalScript()
    {
        m_timer.stop();
        for (const Step& s : m_steps)
            ADD_FAILURE() << "expected a window " << s.type << " that never showed";
    }
    // act runs on the next modal window of type W.
    template <class W>
    void Expect(std::function<void(W*)> act)
    {
        m_steps.push_back({W::staticMetaObject.className(),
                           [act](QWidget* w) { act(static_cast<W*>(w)); }});
    }
    int Handled() const { return m_handled; }

private:
    struct Step {
        const char* type;
        std::function<void(QWidget*)> act;
    };
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (w == m_last) {
            // a window that a step left open: give up after two seconds
            if (++m_stuck == 400) {
                ADD_FAILURE() << "window " << w->metaObject()->className() << " stayed open";
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
            return;
        }
        m_last = w;
        m_stuck = 0;
        if (m_steps.empty() || !w->inherits(m_steps.front().type)) {
            ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            return;
        }
        Step s = m_steps.front();
        m_steps.pop_front();
        ++m_handled;
        s.act(w);
    }
    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    int m_handled = 0;
    int m_stuck = 0;
};

// Saves a picture of the window into $VJ_SHOTS when it is set.
inline void Shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("VJ_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace testwindows
