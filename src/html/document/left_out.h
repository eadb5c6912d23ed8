#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tovrik::html {

// What a page says when it shows less than its source holds. A page may say each of these again
// whenever it is laid out or read anew, and its reader needs to hear it once.
constexpr std::string_view kRestLeftOutForMemory =
    "The rest of this page was left out: it would take more memory than the viewer allows.";
constexpr std::string_view kRestLeftOutForSize =
    "The rest of this page was left out: its source is longer than 32 MB.";
constexpr std::string_view kLinesLeftOut =
    "Some text of this page was left out: its lines would take more memory than the viewer "
    "allows.";
constexpr std::string_view kTextLeftOut =
    "Some text of this page was left out: a paragraph holds no more than 20,000 characters.";
constexpr std::string_view kControlsLeftOut =
    "This page has more form controls than the viewer makes: those past the first 12,000 were "
    "left out.";
constexpr std::string_view kFramesLeftOut =
    "Some frames of this page were left out: together their pages come to more than the 32 MB "
    "that the frames of one page may read.";
constexpr std::string_view kPicturesLeftOut =
    "Some pictures were left out: they would take more memory than the viewer allows.";
constexpr std::string_view kPicturesTooLarge =
    "Some pictures were left out: they are larger than the viewer can decode.";
constexpr std::string_view kPicturesTooSlow =
    "Some pictures were left out: they would take too long to decode.";
constexpr std::string_view kPicturesNotExtracted =
    "Some pictures were left out: the page takes more out of the book than the viewer allows at "
    "once.";

constexpr std::array kLeftOutNotices = {
    kRestLeftOutForMemory, kRestLeftOutForSize,  kLinesLeftOut,    kTextLeftOut,
    kControlsLeftOut,      kFramesLeftOut,       kPicturesLeftOut, kPicturesTooLarge,
    kPicturesTooSlow,      kPicturesNotExtracted};

// Whether the message is one of the notices above, rather than a fault to show each time.
inline bool TellsWhatWasLeftOut(std::string_view message) {
    return std::ranges::find(kLeftOutNotices, message) != kLeftOutNotices.end();
}

}  // namespace tovrik::html
