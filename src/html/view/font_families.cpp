#include "html/view/font_families.h"

#include <algorithm>
#include <initializer_list>

#include <QFontDatabase>
#include <QStringList>

namespace tovrik::html {
namespace {

constexpr const char* kDefaultFace = "Times New Roman";

std::string_view Unquoted(std::string_view name) {
    name = TrimSpaces(name);
    // Only a matching pair of quotes is removed. The length test keeps a lone quote from counting
    // as its own partner, which would make size() - 2 wrap.
    const bool quoted =
        name.size() >= 2 && name.front() == name.back() && Contains("'\"", name.substr(0, 1));
    return quoted ? name.substr(1, name.size() - 2) : name;
}

}  // namespace

FontFamilies::FontFamilies() {
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        Families.try_emplace(family.toStdString(), family.toStdString());
    }

    // The first name of a group stands in for those that are missing. If it is missing too, the
    // second has the same metrics, or else the system chooses a face for the first.
    const auto addStandIns = [this](std::initializer_list<const char*> group) {
        // Each group needs at least two names, since the second is read when the first is not
        // installed.
        auto installed = Families.find(group.begin()[0]);
        if (installed == Families.end()) {
            installed = Families.find(group.begin()[1]);
        }
        const std::string standIn =
            installed != Families.end() ? installed->second : *group.begin();
        for (const char* name : group) {
            // try_emplace leaves existing entries alone, so an installed family keeps its own
            // name. If only "Liberation Sans" of its group is installed, "Arial" and "Helvetica"
            // both lead to it.
            Families.try_emplace(name, standIn);
        }
    };
    addStandIns({kDefaultFace, "Liberation Serif", "serif", "Times", "Times Roman", "Tms Rmn",
                 "MS Serif", "Georgia", "Garamond", "Book Antiqua", "Palatino"});
    addStandIns({"Arial", "Liberation Sans", "sans-serif", "Helvetica", "Helv", "MS Sans Serif",
                 "System", "Geneva", "Verdana", "Tahoma", "Trebuchet MS", "Lucida Sans",
                 "Comic Sans MS", "Arial Black", "Arial Narrow"});
    addStandIns({"Courier New", "Liberation Mono", "monospace", "Courier", "Fixedsys", "Terminal",
                 "Lucida Console", "Monaco"});
}

const std::string& FontFamilies::Resolve(std::string_view names) const {
    while (!names.empty()) {
        // Without a comma, find gives npos and substr takes all that is left.
        const std::string_view name = names.substr(0, names.find(','));
        if (const auto found = Families.find(Unquoted(name)); found != Families.end()) {
            return found->second;
        }
        // Drops the name and its comma. The last name has no comma, so the count is held to what
        // remains: for "Arial", min(6, 5) removes 5 and ends the loop.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    // This entry must exist, for the result is not checked. The constructor guarantees it by
    // putting kDefaultFace in the first group, even when that face is not installed.
    return Families.find(kDefaultFace)->second;
}

}  // namespace tovrik::html
