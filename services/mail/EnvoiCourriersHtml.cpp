#include "services/mail/EnvoiCourriersHtml.h"

#include <exception>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "shared/reseau/QSIPAddress.h"

namespace calvane {

namespace {

constexpr TChaineRessource kReentrance{"EnvoiCourriersHtml_RS_Reentrance", 77080,
                                       "Erreur interne (réentrance)"};
constexpr TChaineRessource kAucunCourrier{"EnvoiCourriersHtml_RS_AucunCourrier", 77081,
                                          "Il n'y a aucun courrier électronique à envoyer."};
constexpr TChaineRessource kAucunCourrierEnvoye{"EnvoiCourriersHtml_RS_AucunCourrierEnvoye", 77082,
                                                "Aucun courrier électronique n'a été envoyé"};
constexpr TChaineRessource kCourrierSeulEnvoye{
    "EnvoiCourriersHtml_RS_CourrierSeulEnvoye", 77083,
    "Le courrier électronique a été envoyé avec succès."};
constexpr TChaineRessource kTousCourriersEnvoyes{
    "EnvoiCourriersHtml_RS_TousCourriersEnvoyes_D", 77084,
    "Les %d courriers électroniques ont été envoyés avec succès."};
constexpr TChaineRessource kCourrierSeulRejete{"EnvoiCourriersHtml_RS_CourrierSeulRejete", 77085,
                                               "Le courrier électronique n'a pas pu être envoyé."};
constexpr TChaineRessource kTousCourriersRejetes{
    "EnvoiCourriersHtml_RS_TousCourriersRejetes_D", 77086,
    "Aucun courrier électronique sur %d n'a pu être envoyé."};
constexpr TChaineRessource kUnCourrierEnvoye{
    "EnvoiCourriersHtml_RS_UnCourrierEnvoye_D", 77087,
    "Un courrier électronique sur %d a été envoyé avec succès."};
constexpr TChaineRessource kCourriersEnvoyes{
    "EnvoiCourriersHtml_RS_CourriersEnvoyes_DD", 77088,
    "%0:d courriers électroniques sur %1:d ont été envoyés avec succès."};
constexpr TChaineRessource kUnCourrierRejete{
    "EnvoiCourriersHtml_RS_UnCourrierRejete_D", 77089,
    "Un courrier électronique sur %d n'a pas pu être envoyé."};
constexpr TChaineRessource kCourriersRejetes{
    "EnvoiCourriersHtml_RS_CourriersRejetes_DD", 77090,
    "%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés."};
constexpr TChaineRessource kEchecUnDestinataire{"EnvoiCourriersHtml_RS_EchecUnDestinataire_S",
                                                77091, "Le destinataire concerné est %s."};
constexpr TChaineRessource kEchecPlusieursDestinataires{
    "EnvoiCourriersHtml_RS_EchecPlusieursDestinataires", 77092,
    "Les destinataires concernés sont :"};

std::tm HeureLocale() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  return local;
}

}  // namespace

void TResultatEnvoiCourriersHtml::CompterEchec(const std::string& AMessage,
                                               const std::vector<std::string>& AAdresses) {
  ++FNombreEchecs;
  AjouterResultat(Creer<TErreur>(AMessage));
  FDestinatairesEnEchec.insert(AAdresses.begin(), AAdresses.end());
}

std::string TResultatEnvoiCourriersHtml::GetMessage() {
  const int32_t total = FNombreEnvoyes + FNombreEchecs;
  if (total == 0) return ChaineRessource(kAucunCourrierEnvoye);
  std::string texte;
  if (FNombreEchecs == 0)
    return total == 1 ? ChaineRessource(kCourrierSeulEnvoye)
                      : Formater(ChaineRessource(kTousCourriersEnvoyes), {total});
  if (FNombreEnvoyes == 0) {
    texte = total == 1 ? ChaineRessource(kCourrierSeulRejete)
                       : Formater(ChaineRessource(kTousCourriersRejetes), {total});
  } else {
    texte = FNombreEnvoyes == 1
                ? Formater(ChaineRessource(kUnCourrierEnvoye), {total})
                : Formater(ChaineRessource(kCourriersEnvoyes), {FNombreEnvoyes, total});
    texte += "\r\n";
    texte += FNombreEchecs == 1
                 ? Formater(ChaineRessource(kUnCourrierRejete), {total})
                 : Formater(ChaineRessource(kCourriersRejetes), {FNombreEchecs, total});
  }
  texte += "\r\n";
  if (FDestinatairesEnEchec.size() == 1)
    return texte +
           Formater(ChaineRessource(kEchecUnDestinataire), {*FDestinatairesEnEchec.begin()});
  texte += ChaineRessource(kEchecPlusieursDestinataires);
  for (const std::string& adresse : FDestinatairesEnEchec) texte += "\r\n\t" + adresse;
  return texte;
}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const std::string& ANomGeneriqueProduit,
                                         const std::string& ANomProduitEtVersion,
                                         THorodatageLotsCourriers& AHorodatage,
                                         TypeHorloge AHorloge)
    : FPartieVariable(AHorodatage.Suivant(AHorloge ? AHorloge() : HeureLocale())),
      FNomMailer(ANomProduitEtVersion) {
  std::string generique = ANomGeneriqueProduit;
  for (char& caractere : generique)
    if (caractere == ' ') caractere = '_';
  FSuffixeMessageId = "." + generique + "@" + NomCompletMachine();
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

TCourrierHtml& TEnvoiCourriersHtml::GetCourriersHtml(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= NombreCourriersHtml())
    throw EListError("Indice de liste hors limites (" + std::to_string(AIndice) + ")");
  return *FCourriers[static_cast<size_t>(AIndice)];
}

TRef<IResultat> TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresSmtp& AParametres,
                                                 TRef<IAttenteRetourAsynchrone> AAttente,
                                                 TCustomTraceur* ATraceur) {
  if (FClientSmtp) throw Exception(ChaineRessource(kReentrance));
  if (FCourriers.empty()) return Creer<TErreur>(ChaineRessource(kAucunCourrier));
  const TRef<TResultatEnvoiCourriersHtml> lot = Creer<TResultatEnvoiCourriersHtml>();
  TRef<IResultat> resultat = lot;
  try {
    const std::string date = TCourrierHtml::GetDateRfc822();
    for (const std::unique_ptr<TCourrierHtml>& courrier : FCourriers) courrier->Finaliser(date);
    FClientSmtp = std::make_unique<TClientSmtp>(AParametres, std::move(AAttente), ATraceur);
    FClientSmtp->DebutSessionSmtp();
    for (const std::unique_ptr<TCourrierHtml>& courrier : FCourriers) {
      const std::vector<std::string> adresses = courrier->AdressesDestinataires();
      try {
        FClientSmtp->Envoyer(courrier->EntetesEtContenu(AParametres), adresses);
      } catch (const std::exception& e) {
        lot->CompterEchec(e.what(), adresses);
        continue;
      }
      lot->CompterEnvoi();
      if (!AParametres.ConserverUneCopie) continue;
      try {
        courrier->CreerCopieDeSauvegarde(AParametres.AdresseDesCopies);
        FClientSmtp->Envoyer(courrier->EntetesEtContenu(AParametres),
                             courrier->AdressesDestinataires());
      } catch (const std::exception&) {
        // The archive copy is a convenience: its failure counts nothing.
      }
    }
    FClientSmtp->FinSessionSmtp();
  } catch (const std::exception& e) {
    const TRef<TErreur> erreur = Creer<TErreur>(e.what());
    erreur->AjouterResultat(lot);
    resultat = erreur;
  }
  FClientSmtp.reset();
  FCourriers.clear();
  return resultat;
}

bool TEnvoiCourriersHtml::EnvoyerUnEMailIsole(
    const std::string& ANomGeneriqueProduit, const std::string& ANomProduitEtVersion,
    THorodatageLotsCourriers& AHorodatage, const std::string& ADestinataire,
    const std::string& AObjet, const std::string& ACorps, const TypeParametresSmtp& AParametres,
    TRef<IAttenteRetourAsynchrone> AAttente, TCustomTraceur* ATraceur) {
  TEnvoiCourriersHtml lot(ANomGeneriqueProduit, ANomProduitEtVersion, AHorodatage);
  const std::string html = TCourrierHtml::DebutHTML(AObjet) +
                           RetoursLigneVersHtml(EchapperXml(ACorps, false)) + "\r\n" +
                           TCourrierHtml::FinHTML();
  try {
    TCourrierHtml& courrier = lot.NouveauCourrierHtml();
    courrier.AjouterDestinataire("<" + ADestinataire + ">", TCourrierHtml::Direct);
    courrier.SetTitre(AObjet);
    courrier.SetContenuHtml(html);
    const TRef<IResultat> resultat = lot.EnvoyerTout(AParametres, std::move(AAttente), ATraceur);
    return !resultat->EstErreur();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace calvane
