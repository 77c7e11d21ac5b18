#pragma once

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// Refusals that the request handlers raise; the dialogue turns them into error codes.
class EExceptionConsultationHttp : public Exception {
  CALVANE_CLASSE(EExceptionConsultationHttp, Exception)
 public:
  using Exception::Exception;
};
class EExceptionConsultationHttpAvecMessage : public EExceptionConsultationHttp {
  CALVANE_CLASSE(EExceptionConsultationHttpAvecMessage, EExceptionConsultationHttp)
 public:
  using EExceptionConsultationHttp::EExceptionConsultationHttp;
};
class EExceptionSecuriteHttp : public EExceptionConsultationHttp {
  CALVANE_CLASSE(EExceptionSecuriteHttp, EExceptionConsultationHttp)
 public:
  using EExceptionConsultationHttp::EExceptionConsultationHttp;
};
// Answered with code 4, access refused.
class EExceptionSecuriteHttpExpiration : public EExceptionSecuriteHttp {
  CALVANE_CLASSE(EExceptionSecuriteHttpExpiration, EExceptionSecuriteHttp)
 public:
  using EExceptionSecuriteHttp::EExceptionSecuriteHttp;
};

}  // namespace calvane
