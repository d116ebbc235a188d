#include "data/ItemRecords.h"

#include "data/TextField.h"

// Gives three text fields that have no initializer the text "default".
velkor::ToolInfo::ToolInfo() {
    copyText(tool_name, "default", "ToolInfo.tool_name");
    copyText(tool_image, "default", "ToolInfo.tool_image");
    copyText(tool_introduce, "default", "ToolInfo.tool_introduce");
}
