#pragma once

// A logger that writes UTF-8 text lines into a file it creates anew: an existing content is
// replaced. The lines reach the file as they end; the file is closed with the logger.

#include <memory>
#include <string>

#include "shared/journaux/Logger.h"

namespace calvane {

class TFileLogger : public TLogger {
 public:
  // Raises EFCreateError when the file cannot be created.
  explicit TFileLogger(const std::string& ANomFichier);
};

}  // namespace calvane
