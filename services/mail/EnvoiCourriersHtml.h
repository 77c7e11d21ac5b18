#pragma once

// A batch of HTML mails sent in one SMTP session, each with its boundary and
// message identifier, optionally followed by an archive copy of each, and
// the outcome as a result that counts the mails sent and refused and names
// the recipients concerned. Main thread.

#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "services/mail/CourrierHtml.h"
#include "services/mail/HorodatageLotsCourriers.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {

class TCustomTraceur;

class TResultatEnvoiCourriersHtml : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TResultatEnvoiCourriersHtml, TResultat)

 public:
  std::string GetMessage() override;
  bool EstErreur() override { return FNombreEchecs != 0; }

  void CompterEnvoi() { ++FNombreEnvoyes; }
  // One failure, its message as a sub-result, the mail's envelope addresses.
  void CompterEchec(const std::string& AMessage, const std::vector<std::string>& AAdresses);

  int32_t NombreEnvoyes() const { return FNombreEnvoyes; }
  int32_t NombreEchecs() const { return FNombreEchecs; }
  const std::set<std::string>& DestinatairesEnEchec() const { return FDestinatairesEnEchec; }

 private:
  int32_t FNombreEnvoyes = 0;
  int32_t FNombreEchecs = 0;
  std::set<std::string> FDestinatairesEnEchec;
};

class TEnvoiCourriersHtml {
 public:
  // The batch's creation time; the local time by default.
  using TypeHorloge = std::function<std::tm()>;

  // The machine's name is read here: a failure to read it reaches the caller. The batch's
  // stamp comes from AHorodatage, the sender's, which tells its batches apart.
  TEnvoiCourriersHtml(const std::string& ANomGeneriqueProduit,
                      const std::string& ANomProduitEtVersion,
                      THorodatageLotsCourriers& AHorodatage, TypeHorloge AHorloge = {});
  ~TEnvoiCourriersHtml();
  TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
  TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

  // A new mail of class T, numbered from the batch's size: its boundary
  // "NouvelleSection" + t and its identifier t + the suffix, t being the
  // batch's time stamp followed by the number.
  template <class T = TCourrierHtml>
  T& NouveauCourrier() {
    const std::string partie = FPartieVariable + std::to_string(FCourriers.size());
    auto courrier = std::make_unique<T>("NouvelleSection" + partie);
    courrier->SetNomMailer(FNomMailer);
    courrier->SetIdentifiant(partie + FSuffixeMessageId);
    T& nouveau = *courrier;
    FCourriers.push_back(std::move(courrier));
    return nouveau;
  }
  TCourrierHtml& NouveauCourrierHtml() { return NouveauCourrier<TCourrierHtml>(); }
  TCourrierHtml& GetCourriersHtml(int32_t AIndice) const;
  int32_t NombreCourriersHtml() const { return static_cast<int32_t>(FCourriers.size()); }

  // Sends the whole batch in one session, then empties it. Raises "Erreur
  // interne (réentrance)" when this batch is already being sent.
  TRef<IResultat> EnvoyerTout(const TypeParametresSmtp& AParametres,
                              TRef<IAttenteRetourAsynchrone> AAttente, TCustomTraceur* ATraceur);

  // One mail of a subject and a plain-text body to one recipient; true when it went out.
  static bool EnvoyerUnEMailIsole(const std::string& ANomGeneriqueProduit,
                                  const std::string& ANomProduitEtVersion,
                                  THorodatageLotsCourriers& AHorodatage,
                                  const std::string& ADestinataire, const std::string& AObjet,
                                  const std::string& ACorps, const TypeParametresSmtp& AParametres,
                                  TRef<IAttenteRetourAsynchrone> AAttente,
                                  TCustomTraceur* ATraceur);

  const std::string& PartieVariable() const { return FPartieVariable; }
  const std::string& SuffixeMessageId() const { return FSuffixeMessageId; }

 private:
  std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
  std::string FPartieVariable;
  std::string FNomMailer;
  std::string FSuffixeMessageId;
  std::unique_ptr<TClientSmtp> FClientSmtp;
};

}  // namespace calvane
