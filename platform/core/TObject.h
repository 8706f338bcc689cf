// The root of the class library's object hierarchy.
#pragma once

// Every object of the class library derives from TObject; objects are freed through it.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};
