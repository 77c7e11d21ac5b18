/*
 * Carries out a teacher's or a parent's change of contact details and consents by calling the
 * setters of that person's service. AppliquerInformationsDemo finds the kept base and the
 * session's cipher, then tries the connected user as a teacher, next as a parent, and hands what
 * is left to the tutors' function. For the first two, one template reads the entry into a list of
 * deferred changes, guided by arrays that pair a member's name with a setter. The list then runs
 * in one transaction, and the rows changed meanwhile come back as command packets. Reading and
 * writing stay apart, so a value that does not read is found while the base is still untouched.
 */
#include "tools/serveurdonnees/InformationsDemoEssai.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/ServiceVille.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/responsables/ServiceResponsable.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/InformationsMaitreDeStageDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// A text member of the entry; false when it is no text or longer than a contact row holds.
bool LireTexte(const boost::json::object* AObjet, std::string_view ANom, std::string& ATexte) {
  // The limit counts bytes, not characters: 255 bytes pass and 256 are refused, so a text with
  // letters that UTF-8 writes on two bytes reaches it sooner.
  return TJSONUtilitaire::GetString(AObjet, ANom, 0, ATexte) &&
         ATexte.size() <= static_cast<size_t>(KLongueurMaxInformationDemo);
}

// The setters of a person's service (a teacher's or a guardian's) that the entry's members name.
template <class TService>
struct TChampsInformationsDemo {
  using TTexte = void (TService::*)(uint32_t, const std::string&);
  using TBooleen = void (TService::*)(uint32_t, bool);
  // Both spans view arrays that they do not own. The arrays given below are constexpr at namespace
  // scope and so outlive every call; a temporary array would leave the spans dangling.
  std::span<const std::pair<std::string_view, TTexte>> Textes;
  std::span<const std::pair<std::string_view, TBooleen>> Booleens;
};

// The entry carried out on APersonne, a row of APersonnes, through the service TService; nothing
// when a member does not read or the entry changes nothing.
template <class TService>
std::optional<std::vector<std::vector<uint8_t>>> AppliquerInformationsPersonne(
    TBaseXiMrv& ABase, const boost::json::object& ARacine, TXiClientServeur_& APersonnes,
    uint32_t APersonne, const TChampsInformationsDemo<TService>& AChamps) {
  using TChangement = std::function<void(TService&, uint32_t)>;
  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  // Either block may be missing. A null pointer here means that the block changes nothing, not
  // that the entry is refused, so each use below tests it first.
  const boost::json::object* informations = TJSONUtilitaire::GetObjet(donnees, "Informations");
  const boost::json::object* autorisations = TJSONUtilitaire::GetObjet(donnees, "Autorisations");
  // The changes run later in the order they are added here: texts, town, e-mail, then consents.
  // Each one owns a copy of its value, because the local it was read into is gone by then.
  std::vector<TChangement> changements;
  for (const auto& [nom, membre] : AChamps.Textes) {
    // An ordinary variable for the lambda to capture, in place of the structured binding, whose
    // capture some compilers do not accept.
    const auto modifier = membre;
    // An absent member leaves its field as it is, whereas one that is present but does not read
    // refuses the whole entry, the good members included.
    if (!informations || !informations->contains(nom)) continue;
    std::string texte;
    if (!LireTexte(informations, nom, texte)) return std::nullopt;
    changements.push_back([texte, modifier](TService& AService, uint32_t APersonneModifiee) {
      (AService.*modifier)(APersonneModifiee, texte);
    });
  }
  // The town is named: found, or made when the base has none of that name, as the towns' service
  // does for an address typed in full; a blank name leaves the address without a town.
  if (informations && informations->contains("Ville")) {
    std::string ville;
    if (!LireTexte(informations, "Ville", ville)) return std::nullopt;
    // The search for the town waits for the transaction because it can create a row: done while
    // reading, it would change the base even if a later member refused the entry. ABase is held by
    // reference, which is enough since the list runs before this function returns.
    changements.push_back([ville, &ABase](TService& AService, uint32_t APersonneModifiee) {
      const TRef<IServiceVille> villes = ServiceListeCliente<IServiceVille>(ABase);
      if (!villes) throw Exception("Service des villes absent");
      // If the service leaves this at 0, ModifierVille receives 0 as the town's number.
      uint32_t numero = 0;
      villes->TrouverOuModifierOuCreerVille(ville, "", numero);
      AService.ModifierVille(APersonneModifiee, numero);
    });
  }
  // The e-mail has its own block because ModifierEmail takes a third argument and so does not fit
  // the TTexte signature of the array's setters.
  if (informations && informations->contains("EMail")) {
    std::string email;
    if (!LireTexte(informations, "EMail", email)) return std::nullopt;
    changements.push_back([email](TService& AService, uint32_t APersonneModifiee) {
      AService.ModifierEmail(APersonneModifiee, email, true);
    });
  }
  // A consent withdrawn is a change like one given: "SMSAutorise" at false adds one change
  // carrying false, while leaving the member out adds none.
  for (const auto& [nom, membre] : AChamps.Booleens) {
    const auto modifier = membre;
    if (!autorisations || !autorisations->contains(nom)) continue;
    bool valeur = false;
    if (!TJSONUtilitaire::GetBoolean(autorisations, nom, valeur)) return std::nullopt;
    changements.push_back([valeur, modifier](TService& AService, uint32_t APersonneModifiee) {
      (AService.*modifier)(APersonneModifiee, valeur);
    });
  }
  // Leaves before a transaction is opened for nothing. An entry holding just members that are not
  // looked up, such as a country, ends here.
  if (changements.empty()) return std::nullopt;

  // Must be built before the transaction and asked for its commands after it, so that the changes
  // fall in between. The towns' table is listed because a new town's row has to reach the clients
  // too.
  TChangementsLignesDemo lignes(
      {&TableDeBase<TXiVille>(ABase), &TableDeBase<TXiCoordonnees>(ABase), &APersonnes});
  DansTransactionDemo(ABase, [&] {
    // The service is obtained inside the transaction's body, and its absence throws, which leaves
    // the body before the first setter has run.
    const TRef<TService> service = ServiceListeCliente<TService>(ABase);
    if (!service) throw Exception("Service des personnes absent");
    for (const TChangement& changement : changements) changement(*service, APersonne);
  });
  return lignes.Commandes();
}

using TTexteProfesseur = void (IServiceProfesseur::*)(uint32_t, const std::string&);
using TBooleenProfesseur = void (IServiceProfesseur::*)(uint32_t, bool);
// The names are the entry's own member names. A further text whose setter has this signature needs
// just a new pair here; "EMail" and "Ville" are missing because the template treats them apart.
constexpr std::pair<std::string_view, TTexteProfesseur> KTextesProfesseur[] = {
    {"TelephonePortable", &IServiceProfesseur::ModifierTelephonePortable},
    {"IndicatifTel", &IServiceProfesseur::ModifierIndicatif},
    {"Adresse1", &IServiceProfesseur::ModifierAdresse1},
    {"Adresse2", &IServiceProfesseur::ModifierAdresse2},
    {"Adresse3", &IServiceProfesseur::ModifierAdresse3},
    {"Adresse4", &IServiceProfesseur::ModifierAdresse4},
    {"CodePostal", &IServiceProfesseur::ModifierCodePostal},
};
// Some names differ from their setter's: "EMailEtablissementAutorise" sets the teacher as
// recipient of general information, which a parent's entry calls "EstDestinataireInfosGenerales".
constexpr std::pair<std::string_view, TBooleenProfesseur> KBooleensProfesseur[] = {
    {"EMailAutorise", &IServiceProfesseur::ModifierAccepteEmail},
    {"SMSAutorise", &IServiceProfesseur::ModifierAccepteSMS},
    {"CourrierPapierAutorise", &IServiceProfesseur::ModifierAccepteCourrier},
    {"EMailEtablissementAutorise", &IServiceProfesseur::ModifierDestinataireInfosGenerales},
    {"EMailParentAutorise", &IServiceProfesseur::ModifierDestinataireInfosParent},
};

using TTexteResponsable = void (IServiceResponsable::*)(uint32_t, const std::string&);
using TBooleenResponsable = void (IServiceResponsable::*)(uint32_t, bool);
constexpr std::pair<std::string_view, TTexteResponsable> KTextesResponsable[] = {
    {"TelephonePortable", &IServiceResponsable::ModifierTelephonePortable},
    {"IndicatifTel", &IServiceResponsable::ModifierIndicatif},
    {"Adresse1", &IServiceResponsable::ModifierAdresse1},
    {"Adresse2", &IServiceResponsable::ModifierAdresse2},
    {"Adresse3", &IServiceResponsable::ModifierAdresse3},
    {"Adresse4", &IServiceResponsable::ModifierAdresse4},
    {"CodePostal", &IServiceResponsable::ModifierCodePostal},
};
// A teacher's name such as "EMailParentAutorise" is not looked up for a parent: it is ignored
// beside other members, and an entry with nothing else changes nothing.
constexpr std::pair<std::string_view, TBooleenResponsable> KBooleensResponsable[] = {
    {"EMailAutorise", &IServiceResponsable::ModifierAutorisationEmail},
    {"SMSAutorise", &IServiceResponsable::ModifierAutorisationSMS},
    {"CourrierPapierAutorise", &IServiceResponsable::ModifierAutorisationCourrierPapier},
    {"EstDestinataireInfosGenerales", &IServiceResponsable::ModifierDestinataireInfosGenerales},
};

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerInformationsDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  // Two levels to tell apart: an empty optional is a cipher that does not read and ends the entry,
  // while an optional holding a null reference means rows in clear and goes on.
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  auto& professeurs = TableDeBase<TXiProfesseur>(*base);
  // A 0 means that the user is not of this genre or that his row is not found, and the next kind
  // is tried. The genres differ, so one entry cannot match both a teacher and a parent.
  if (const uint32_t professeur =
          UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant, professeurs, cryptage->get()))
    return AppliquerInformationsPersonne<IServiceProfesseur>(
        *base, ARacine, professeurs, professeur, {KTextesProfesseur, KBooleensProfesseur});
  auto& responsables = TableDeBase<TXiResponsable>(*base);
  if (const uint32_t responsable =
          UtilisateurDeSaisieEssai(ARacine, KGenreParentSaisie, responsables, cryptage->get()))
    return AppliquerInformationsPersonne<IServiceResponsable>(
        *base, ARacine, responsables, responsable, {KTextesResponsable, KBooleensResponsable});
  // An internship tutor's entry is his service's.
  return AppliquerInformationsMaitreDeStageDemo(ARacine);
}

}  // namespace calvane
