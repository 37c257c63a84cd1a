#pragma once
// The database object of the read tests and benchmarks, with the cache that
// opening fills in reach.

#include <string>
#include <vector>

#include "RMDatabase.h"
#include "WinSeam.h"

class CLaterReadsDatabase : public CRMDatabase {
public:
    // The cache that opening fills.
    CItemArray& MealPlanCache() { return m_MealPlanCache; }
};

// While alive, answers OK to every message box and records its text. The
// boxes of operations not in this build are kept apart, so tests state only the
// boxes of their own behaviour.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
    MessageBoxHandler m_previous;
};
