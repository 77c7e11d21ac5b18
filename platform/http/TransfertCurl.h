#pragma once

#include <atomic>

#include "platform/http/RequeteCurl.h"

namespace calvane {

// libcurl's process-wide set-up, done once before any handle is made.
void InitialiserCurl();

// One exchange set up on a libcurl easy handle, which curl_easy_perform runs on the calling
// thread or a multi handle runs beside others. The request must outlive it (the handle
// points into it). Not movable.
class TTransfertCurl {
 public:
  TTransfertCurl(const TypeRequeteHttpBrute& ARequete, const std::atomic<bool>* AInterruption);
  ~TTransfertCurl();
  TTransfertCurl(const TTransfertCurl&) = delete;
  TTransfertCurl& operator=(const TTransfertCurl&) = delete;

  // The easy handle (a CURL*); null when libcurl could not make one.
  void* Poignee() const { return FPoignee; }
  // The answer once the handle is done with the libcurl code ACode; once only.
  TypeReponseHttpBrute Terminer(int ACode);

 private:
  const TypeRequeteHttpBrute& FRequete;
  const std::atomic<bool>* FInterruption;
  TypeReponseHttpBrute FReponse;
  void* FPoignee = nullptr;
  void* FEntetes = nullptr;
  void* FContexte = nullptr;
};

}  // namespace calvane
