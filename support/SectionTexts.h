// Typed access to the texts of a control's sections (cool bar sections, list-box columns),
// which the language walk translates.
#pragma once

#include "platform/gui/TBaseHeaderControl.h"

#include <string>

// Implemented by controls whose sections carry texts; indexes run from 0 to the count - 1.
class TSectionTexts {
public:
    virtual ~TSectionTexts() = default;
    virtual int SectionTextCount() const = 0;
    virtual std::string SectionText(int Index) const = 0;
    virtual void SetSectionText(int Index, const std::string& Value) = 0;
};

// The section texts of a header: the control names its sections in TextSections.
class THeaderSectionTexts : public TSectionTexts {
public:
    int SectionTextCount() const override { return TextSections().Count(); }
    std::string SectionText(int Index) const override {
        return TextSections().Section(Index)->Text();
    }
    void SetSectionText(int Index, const std::string& Value) override {
        TextSections().Section(Index)->SetText(Value);
    }

protected:
    virtual TBaseHeaderSections& TextSections() const = 0;
};
