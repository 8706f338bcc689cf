// The types that every header control shares: section styles, the sizing states and the
// section events, each event typed by the section class of its header.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TObject.h"
#include "platform/gui/Geometry.h"

#include <array>
#include <functional>

enum THeaderSectionStyle { hsText, hsOwnerDraw };
// tsTrackBegin and tsTrackMove: a sizing drag is under way.
enum TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

constexpr std::array<TEnumIdent<THeaderSectionStyle>, 2> HeaderSectionStyleIdents{
    {{hsText, "hsText"}, {hsOwnerDraw, "hsOwnerDraw"}}};

template <typename TSection>
using TSectionNotifyEvent = std::function<void(TObject* Sender, TSection* Section)>;
template <typename TSection>
using TSectionTrackEvent =
    std::function<void(TObject* Sender, TSection* Section, int Width, TSectionTrackState State)>;
template <typename TSection>
using TDrawSectionEvent =
    std::function<void(TObject* Sender, TSection* Section, const TRect& Rect, bool Pressed)>;
