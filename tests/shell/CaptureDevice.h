#pragma once
// An output device that keeps every line and paragraph written to it.

#include <string>
#include <vector>

#include "OutputDevice.h"

class CaptureDevice : public COutputDevice {
public:
    struct Paragraph {
        std::string text;
        ParaFormat format;
    };

    // The base's character-cell layout, then the line is kept.
    int WriteLine(const char* text) override
    {
        lines.emplace_back(text);
        return 0;
    }

    std::vector<std::string> lines;
};

// Keeps whole paragraphs (with the format in force) instead of laying them out.
class ParagraphDevice : public CaptureDevice {
public:
    int WriteText(const char* text, const ParaFormat* format) override
    {
        if (format)
            m_format = *format;
        paragraphs.push_back({text ? text : "", m_format});
        return 1;
    }
    int IsAborted() override { return aborted; }

    std::vector<Paragraph> paragraphs;
    int aborted = 0;
};
