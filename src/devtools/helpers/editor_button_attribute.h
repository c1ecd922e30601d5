#pragma once

#include <any>
#include <string>
#include <vector>

namespace gh {

// Describes a button that an editor would show beside a field, to call a method of its component.
struct EditorButtonAttribute {
    explicit EditorButtonAttribute(const std::string& buttonName, const std::string& methodName = {},
                                   bool isVisibleParameter = false, std::vector<std::any> param = {})
        : ButtonName(buttonName),
          MethodName(methodName.empty() ? buttonName : methodName),
          IsVisibleParameter(isVisibleParameter),
          Parameter(std::move(param)) {}

    std::string ButtonName;
    std::string MethodName;
    bool IsVisibleParameter;
    std::vector<std::any> Parameter;
};

}  // namespace gh
