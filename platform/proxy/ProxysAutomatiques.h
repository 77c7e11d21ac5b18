#pragma once

#include <string>
#include <vector>

namespace calvane {

// The proxies that an automatic configuration gives for a URL, in their order of preference:
// "direct://" for none, else "http://host:port". AConfiguration is "pac+" followed by the URL
// of a configuration file, or "wpad://" for the network's discovery. Empty when nothing was
// found, or when the library's command "/usr/bin/proxy" is not there or takes more than
// 32 seconds. At most 16 answers are kept.
std::vector<std::string> ProxysPourUrl(const std::string& AUrl, const std::string& AConfiguration);

}  // namespace calvane
