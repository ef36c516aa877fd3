#pragma once
#include "shared/general/mdlGeneral.h"
#include <QString>

namespace masters {

// Holds an edit lock for a scope (or adopts one the caller took) and gives
// it up at the end.
class EditLock {
public:
    explicit EditLock(const QString& key) : m_key(key), m_handle(mdlGeneral::AcquireEditLock(key)) {}
    EditLock(const QString& key, int heldHandle) : m_key(key), m_handle(heldHandle) {}
    ~EditLock()
    {
        if (m_handle > 0)
            mdlGeneral::ReleaseEditLock(m_key, m_handle);
    }
    bool Held() const { return m_handle > 0; }
    EditLock(const EditLock&) = delete;
    EditLock& operator=(const EditLock&) = delete;

private:
    QString m_key;
    int m_handle;
};

} // namespace masters
