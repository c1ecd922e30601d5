#pragma once

// How a class tells templates about its fields and handlers. Include it in .cpp files only:
//
//   void PopupAlert::Declare(Declaration<PopupAlert>& d) {
//       d.Base<UIScreen>();
//       d.Field("_txtMessage", &PopupAlert::_txtMessage);
//       d.Optional("_imgIcon", &PopupAlert::_imgIcon);
//       d.Handler("OnClickOk", &PopupAlert::OnClickOk);
//   }
//   GH_COMPONENT(PopupAlert);
//
// A plain struct with such a static Declare can be a field too, written {name=value ...}.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/scene/node.h"
#include "engine/template/value.h"

namespace gh {

// What a field's reader may ask about the template that is being built.
class FieldContext {
public:
    // The node whose component is being filled.
    virtual Node& Owner() const = 0;
    // The node that a path names; fails when there is none.
    virtual Node& FindNode(const Value& path) const = 0;

protected:
    ~FieldContext() = default;
};

// Reading a field of type T is a call of ReadField(value, T&, context), so another type joins by
// declaring an overload beside itself. A type that templates must fill also defines kIsRequiredField.
void ReadField(const Value& value, bool& out, const FieldContext&);
void ReadField(const Value& value, int& out, const FieldContext&);
void ReadField(const Value& value, float& out, const FieldContext&);
void ReadField(const Value& value, std::string& out, const FieldContext&);
void ReadField(const Value& value, Vec2& out, const FieldContext&);    // x,y or one number for both
void ReadField(const Value& value, Color& out, const FieldContext&);   // #rrggbb or #rrggbbaa
void ReadField(const Value& value, Insets& out, const FieldContext&);  // left,top,right,bottom or one for all
void ReadField(const Value& value, Ref<Node>& out, const FieldContext& context);

template <class T>
void ReadField(const Value& value, Ref<T>& out, const FieldContext& context) {
    out = context.FindNode(value).Get<T>();
    if (!out) value.Fail("that node has no component of the field's type");
}

// An empty word leaves its element as it is by default: none, for a reference.
template <class T>
void ReadField(const Value& value, std::vector<T>& out, const FieldContext& context) {
    out.clear();
    for (const Value& item : value.List()) {
        T element{};
        if (!item.IsEmpty()) ReadField(item, element, context);
        out.push_back(std::move(element));
    }
}

template <class T>
void ReadField(const Value& value, std::optional<T>& out, const FieldContext& context) {
    ReadField(value, out.emplace(), context);
}

// An enum is written as its number, unless an overload gives it names through ReadChoice.
template <class T>
    requires std::is_enum_v<T>
void ReadField(const Value& value, T& out, const FieldContext& context) {
    int number = 0;
    ReadField(value, number, context);
    out = static_cast<T>(number);
}

// The position of the value's word among `names`; fails, listing them, when it is none of them.
int ReadChoice(const Value& value, std::initializer_list<std::string_view> names);

template <class T>
inline constexpr bool kIsRequiredField = requires { T::kIsRequiredField; };
template <class T>
inline constexpr bool kIsRequiredField<Ref<T>> = true;

// The fields and handlers of one class, with the class itself erased.
struct TypeDescription {
    struct Field {
        std::function<void(void* object, const Value&, const FieldContext&)> read;
        bool isRequired = false;
    };
    struct Handler {
        std::function<void(void* object, int argument)> call;
        bool takesArgument = false;
    };
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Handler, std::less<>> handlers;

    void AddField(std::string_view name, Field field);
    void AddHandler(std::string_view name, Handler handler);
    void Inherit(const TypeDescription& base, void* (*toBase)(void*));
    // Fills `object` from a record. Fails on an unknown name and on a required field left out.
    void Read(void* object, const Value& record, const FieldContext& context) const;
};

template <class T>
class Declaration {
public:
    static const TypeDescription& Description() {
        static const TypeDescription description = [] {
            Declaration declaration;
            if constexpr (requires { T::Declare(declaration); }) T::Declare(declaration);
            return std::move(declaration._description);
        }();
        return description;
    }

    // Takes over all that a base class declares.
    template <class B>
    void Base() {
        _description.Inherit(Declaration<B>::Description(),
                             [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
    }

    // A template must fill a reference, sprite, clip or template; other types keep their default.
    template <class V, class C>
    void Field(std::string_view name, V C::*member) {
        Add(name, member, kIsRequiredField<V>);
    }
    template <class V, class C>
    void Optional(std::string_view name, V C::*member) {
        Add(name, member, false);
    }
    // A field that takes more than storing.
    void Custom(std::string_view name, void (*read)(T&, const Value&, const FieldContext&)) {
        _description.AddField(name, {[read](void* object, const Value& value, const FieldContext& context) {
                                  read(*static_cast<T*>(object), value, context);
                              }});
    }

    // Bound as click=Name, or with an argument as click=Name(2).
    template <class C>
    void Handler(std::string_view name, void (C::*method)()) {
        _description.AddHandler(name,
                                {[method](void* object, int) { (static_cast<T*>(object)->*method)(); }});
    }
    template <class C>
    void Handler(std::string_view name, void (C::*method)(int)) {
        _description.AddHandler(
            name,
            {[method](void* object, int argument) { (static_cast<T*>(object)->*method)(argument); }, true});
    }

private:
    template <class V, class C>
    void Add(std::string_view name, V C::*member, bool isRequired) {
        const auto read = [member](void* object, const Value& value, const FieldContext& context) {
            ReadField(value, static_cast<T*>(object)->*member, context);
        };
        _description.AddField(name, {read, isRequired});
    }

    TypeDescription _description;
};

template <class T>
    requires requires(Declaration<T>& d) { T::Declare(d); }
void ReadField(const Value& value, T& out, const FieldContext& context) {
    Declaration<T>::Description().Read(&out, value, context);
}

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    const TypeDescription& (*describe)();
};
bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentType component);

// Lets templates name the class. Write it once, in the class's .cpp file, inside namespace gh.
#define GH_COMPONENT(Class)                                                              \
    [[maybe_unused]] static const bool kIsRegistered##Class = ::gh::RegisterComponent(   \
        #Class, typeid(Class),                                                           \
        {[]() -> std::unique_ptr<::gh::Component> { return std::make_unique<Class>(); }, \
         &::gh::Declaration<Class>::Description})

}  // namespace gh
