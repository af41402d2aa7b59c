/*
 * Walks a table that is already filled and gathers the int32 values whose field path matches the
 * wanted one. The visitor keeps two texts in step: place_ with real list indices for the result,
 * and shape_ with "[]" for matching. Branches that cannot lead to the wanted path are cut off on
 * entry.
 */
#include "config/model/FieldPathCollector.h"

#include <utility>

#include "config/model/ConfigTable.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {
namespace {

class Collector final : public FieldVisitor {
public:
    Collector(const std::string& wanted, std::vector<FieldPathCollector::Found>& found)
        : wanted_(wanted), found_(found) {}

    bool Reading() const override { return false; }
    bool Enter(const char* name, Need) override {
        // The lengths are saved before the dot is added, so that Leave removes the dot together
        // with the name.
        marks_.push_back({place_.size(), shape_.size()});
        if (!place_.empty()) {
            place_ += '.';
            shape_ += '.';
        }
        place_ += name;
        shape_ += name;
        // Nothing below a field whose shape is no prefix of the wanted path can match.
        if (wanted_.compare(0, shape_.size(), shape_) == 0) return true;
        // Field does not call Leave after a false result, so the step has to be undone here.
        Leave();
        return false;
    }
    void Leave() override {
        place_.resize(marks_.back().first);
        shape_.resize(marks_.back().second);
        marks_.pop_back();
    }
    bool IsNull() const override { return false; }

    void Value(int32_t& v) override {
        // At place "BaseItemList[3].BoxId" the shape is "BaseItemList[].BoxId", and that is what
        // is compared.
        if (shape_ == wanted_) found_.push_back({place_, v});
    }
    void Value(int64_t&) override {}
    void Value(float&) override {}
    void Value(double&) override {}
    void Value(bool&) override {}
    void Value(std::string&) override {}
    void Value(engine::Vector2&) override {}
    void Enum(int&, const EnumNames&) override {}
    void Object(ObjectAccess& object) override { object.Body(*this); }
    void List(ListAccess& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // Elements bypass Enter, so each index step sets its own mark for Leave.
            marks_.push_back({place_.size(), shape_.size()});
            place_ += '[' + std::to_string(i) + ']';
            shape_ += "[]";
            list.Element(i, *this);
            Leave();
        }
    }
    void Tagged(TaggedAccess& row) override { row.Body(*this); }

private:
    const std::string& wanted_;
    std::vector<FieldPathCollector::Found>& found_;
    std::string place_;
    std::string shape_;
    std::vector<std::pair<std::size_t, std::size_t>> marks_;
};

}  // namespace

std::vector<FieldPathCollector::Found> FieldPathCollector::Collect(ConfigTable& table,
                                                                   const std::string& path) {
    std::vector<Found> found;
    Collector collector(path, found);
    table.Visit(collector);
    return found;
}

}  // namespace Halvoran::Config
