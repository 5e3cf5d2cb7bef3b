#include "zr5400binding.h"

#include "zr5400app.h"


VelkorParameterBinding::Device ZR5400Binding::device(ZR5400App *app)
{
    return VelkorParameterBinding::imageDevice(app);
}
