/*
 * Converts the values written in templates into typed C++ fields and runs the tables that connect
 * field names with their readers. TypeDescription::Read walks a record and hands each filled item
 * to the reader stored under its name, which for an ordinary field calls the ReadField overload of
 * that type. Text that does not fit goes to Fail on the value concerned. Inherit copies a base
 * class's entries into a derived class, wrapped so that they receive a pointer to the base.
 */
#include "engine/template/declaration.h"

#include <algorithm>
#include <charconv>

#include "engine/base/numbers.h"

namespace gh {

void ReadField(const Value& value, bool& out, const FieldContext&) {
    // The order of the words matters: "false" is position 0 and "true" is position 1. Other
    // spellings, such as "yes", fail.
    out = ReadChoice(value, {"false", "true"}) == 1;
}

void ReadField(const Value& value, int& out, const FieldContext&) {
    const std::optional<int> number = ParseInt(value.Text());
    if (!number) value.Fail("expected a whole number");
    out = *number;
}

void ReadField(const Value& value, float& out, const FieldContext&) {
    out = value.Numbers(1, 1)[0];
}

void ReadField(const Value& value, std::string& out, const FieldContext&) {
    out = value.Text();
}

void ReadField(const Value& value, Vec2& out, const FieldContext&) {
    const std::vector<float> numbers = value.Numbers(1, 2);
    // With a single number front and back are the same element, so "4" becomes (4,4) and "4,8"
    // becomes (4,8).
    out = {numbers.front(), numbers.back()};
}

void ReadField(const Value& value, Color& out, const FieldContext&) {
    const std::string& text = value.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is not a hex digit, so comparing its end
    // pointer rejects text such as "#12g456". The length is checked first, which makes text[0]
    // valid and limits the digits to what 32 bits hold.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.Fail("expected #rrggbb or #rrggbbaa");
    }
    // Six digits get an opaque alpha: #ff8000 becomes ff8000ff, which reads as 1, 128/255, 0 and
    // 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    out = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadField(const Value& value, Insets& out, const FieldContext&) {
    const std::vector<float> n = value.Numbers(1, 4);
    // Numbers is asked for one to four values, so counts of two and three have to be refused here.
    if (n.size() != 1 && n.size() != 4) value.Fail("expected one number, or left,top,right,bottom");
    out = n.size() == 1 ? Insets{n[0], n[0], n[0], n[0]} : Insets{n[0], n[1], n[2], n[3]};
}

void ReadField(const Value& value, Ref<Node>& out, const FieldContext& context) {
    out = &context.FindNode(value);
}

// The match is exact, including case. Callers that cast the position to an enum must list the
// names in the order of its values.
int ReadChoice(const Value& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value.Text());
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string problem = "expected one of";
    for (const std::string_view name : names) problem.append(" ").append(name);
    value.Fail(problem);
}

void TypeDescription::AddField(std::string_view name, Field field) {
    // A later entry replaces an earlier one of the same name. A class that calls Base first can
    // thus redeclare an inherited field; calling Base afterwards would put the base's version
    // back.
    fields.insert_or_assign(std::string(name), std::move(field));
}

void TypeDescription::AddHandler(std::string_view name, Handler handler) {
    handlers.insert_or_assign(std::string(name), std::move(handler));
}

void TypeDescription::Inherit(const TypeDescription& base, void* (*toBase)(void*)) {
    for (const auto& [name, field] : base.fields) {
        // Captures the base's reader by reference, so `base` must outlive this description.
        // Declaration::Description keeps it in a static. toBase is needed because a base part may
        // lie at another address than the whole object.
        const auto read = [toBase, &inner = field.read](void* object, const Value& value,
                                                        const FieldContext& context) {
            inner(toBase(object), value, context);
        };
        AddField(name, {read, field.isRequired});
    }
    for (const auto& [name, handler] : base.handlers) {
        const auto call = [toBase, &inner = handler.call](void* object, int argument) {
            inner(toBase(object), argument);
        };
        AddHandler(name, {call, handler.takesArgument});
    }
}

void TypeDescription::Read(void* object, const Value& record, const FieldContext& context) const {
    if (record.kind != Value::Kind::Record) record.Fail("expected a {name=value} record");
    for (const Value& item : record.items) {
        const auto field = fields.find(item.name);
        if (field == fields.end()) item.Fail(record.name + " has no such field");
        // An empty item still has to name a known field, but it leaves the default in place.
        if (!item.IsEmpty()) field->second.read(object, item, context);
    }
    for (const auto& [name, field] : fields) {
        if (!field.isRequired) continue;
        // Required fields are checked against the record and not the object, so an item written
        // with nothing after the "=" counts as missing.
        const auto fills = [&wanted = name](const Value& item) {
            return item.name == wanted && !item.IsEmpty();
        };
        if (std::ranges::none_of(record.items, fills)) record.Fail("the field " + name + " must be filled");
    }
}

}  // namespace gh
