#pragma once
#include "shared/general/mdlGeneral.h"
#include <QString>

// The lock on a document number a save settled: held from the moment the
// number is settled until the save's transaction ended, however it ends.
namespace posting {

struct NumberLock {
    QString key;
    int handle = 0;
    NumberLock() = default;
    NumberLock(const NumberLock&) = delete;
    NumberLock& operator=(const NumberLock&) = delete;
    // Takes the lock on key; false when another desktop (or this one) holds it.
    bool TryTake(const QString& k)
    {
        Release();
        key = k;
        handle = mdlGeneral::AcquireEditLock(key);
        return handle != 0;
    }
    void Release()
    {
        if (handle)
            mdlGeneral::ReleaseEditLock(key, handle);
        handle = 0;
    }
    ~NumberLock() { Release(); }
};

} // namespace posting
