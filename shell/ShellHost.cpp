/*
 * Holds the current host pointer without owning it; whoever sets it must clear it.
 */
#include "shell/ShellHost.h"

namespace {

ShellHost* s_host = nullptr;

} // namespace

ShellHost* shellHost()
{
    return s_host;
}

void setShellHost(ShellHost* host)
{
    s_host = host;
}

FormRegistry* shellRegistry()
{
    return s_host ? s_host->formRegistry() : nullptr;
}
