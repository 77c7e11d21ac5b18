/*
 * Runs HTTP exchanges on a single worker thread around a libcurl multi handle. Soumettre queues an
 * exchange under FVerrou and wakes the worker; Executer takes the queue, starts the transfers, and
 * hands each answer to its end function. The map of exchanges in progress is local to the worker
 * and needs no lock.
 */
#include "platform/threads/ExecuteurRequetesHttp.h"

#include <curl/curl.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/TransfertCurl.h"

namespace calvane {

namespace {

// An exchange in progress on the multi handle, with its end function.
struct TEnCours {
  std::unique_ptr<TTransfertCurl> Transfert;
  TExecuteurRequetesHttp::TFinRequete Fin;
};

void Finir(TEnCours& AEnCours, TypeReponseHttpBrute AReponse) {
  try {
    AEnCours.Fin(std::move(AReponse));
  } catch (...) {
    // An end function only hands the answer on; the runner goes on whatever it does.
  }
}

}  // namespace

TExecuteurRequetesHttp::TExecuteurRequetesHttp() {
  InitialiserCurl();
  FMulti = curl_multi_init();
  // Started last, because the worker reads FMulti without a lock.
  FThread = std::thread([this] { Executer(); });
}

TExecuteurRequetesHttp::~TExecuteurRequetesHttp() {
  {
    TVerrouMutex verrou(FVerrou);
    FArret = true;
  }
  if (FMulti) curl_multi_wakeup(static_cast<CURLM*>(FMulti));
  // The worker still removes its transfers from the multi handle while stopping, so the handle is
  // cleaned up only after the join.
  FThread.join();
  if (FMulti) curl_multi_cleanup(static_cast<CURLM*>(FMulti));
}

void TExecuteurRequetesHttp::Soumettre(const TypeRequeteHttpBrute& ARequete,
                                       const std::atomic<bool>* AInterruption, TFinRequete AFin) {
  {
    TVerrouMutex verrou(FVerrou);
    // Only the address of the request is queued, hence the lifetime asked of the caller.
    FSoumissions.push_back({&ARequete, AInterruption, std::move(AFin)});
  }
  if (FMulti) curl_multi_wakeup(static_cast<CURLM*>(FMulti));
}

void TExecuteurRequetesHttp::Executer() {
  auto* multi = static_cast<CURLM*>(FMulti);
  std::unordered_map<CURL*, TEnCours> enCours;
  for (;;) {
    std::deque<TSoumission> nouvelles;
    bool arret = false;
    {
      TVerrouMutex verrou(FVerrou);
      // The whole queue is taken at once and the lock released, so Soumettre never waits for
      // network work. A wake-up sent before the poll below makes that poll return at once, so an
      // exchange queued in between is not delayed.
      nouvelles.swap(FSoumissions);
      arret = FArret;
    }
    for (TSoumission& soumission : nouvelles) {
      TEnCours entree{
          std::make_unique<TTransfertCurl>(*soumission.Requete, soumission.Interruption),
          std::move(soumission.Fin)};
      auto* poignee = static_cast<CURL*>(entree.Transfert->Poignee());
      // An exchange that cannot start still gets its answer, here and now; one taken together with
      // the stop is answered as interrupted.
      if (!poignee || !multi || arret || curl_multi_add_handle(multi, poignee) != CURLM_OK) {
        TypeReponseHttpBrute reponse =
            entree.Transfert->Terminer(arret ? CURLE_ABORTED_BY_CALLBACK : CURLE_FAILED_INIT);
        // Once the end function has run, the caller may destroy the request, so the transfer built
        // on it goes first.
        entree.Transfert.reset();
        Finir(entree, std::move(reponse));
        continue;
      }
      enCours.emplace(poignee, std::move(entree));
    }
    if (arret) {
      for (auto& [poignee, entree] : enCours) {
        curl_multi_remove_handle(multi, poignee);
        TypeReponseHttpBrute reponse = entree.Transfert->Terminer(CURLE_ABORTED_BY_CALLBACK);
        entree.Transfert.reset();
        Finir(entree, std::move(reponse));
      }
      return;
    }
    int actifs = 0;
    curl_multi_perform(multi, &actifs);
    int restants = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &restants)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto trouve = enCours.find(message->easy_handle);
      if (trouve == enCours.end()) continue;
      // Copied before the handle is removed, since the message does not survive
      // curl_multi_remove_handle.
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, message->easy_handle);
      TEnCours entree = std::move(trouve->second);
      enCours.erase(trouve);
      TypeReponseHttpBrute reponse = entree.Transfert->Terminer(code);
      // The request and its secret are gone before the answer is handed on.
      entree.Transfert.reset();
      Finir(entree, std::move(reponse));
    }
    // Woken by a new exchange or the end; at least once a second, for the interruptions.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace calvane
