#include "platform/base/EnumNames.h"
