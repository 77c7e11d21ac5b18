/*
 * Creates, changes and deletes responsible persons together with the contact row, accounts, pupil
 * links, council duties and meetings that hang on them. Name and civility live in the
 * responsible's row, while address, telephones and consents live in a separate contact row reached
 * through the contacts' service. Single-field setters and their list forms are generated by
 * macros, the list forms calling the single ones. Operations that touch several tables run in one
 * transaction. Deletion removes or detaches the dependants first, then the row, then its contact
 * row and accounts.
 */
#include "services/responsables/ImplServiceMrv_Responsable.h"

#include <set>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/conseils/ServiceMrv_ConvocationConseil.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/eleves/ReservationIdPrv.h"
#include "services/entreprises/CoordonneesPersonne.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/interfaces/responsables/ServiceRelationEleveResponsable.h"
#include "services/responsables/AdressesResponsables.h"
#include "services/responsables/ComptesPersonnes.h"
#include "services/responsables/SuppressionsPersonnes.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceResponsable() {
  // Each entry gives a method, a parameter and the key of the table its number belongs to; the
  // keys are those passed in DeclarerProxies. A method with two numbers has two entries, as
  // ModifierVille does for the responsible and the town. The strings are not checked by the
  // compiler, so a renamed parameter must be renamed here as well.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCivilite", "Civilite"},
      {"Creer", "ANumeroCree", "Responsable"},
      {"CreerAvecInfosComplet", "ANumeroSituation", "Situation"},
      {"CreerAvecInfosComplet", "ANumeroCivilite", "Civilite"},
      {"CreerAvecInfosComplet", "ANumeroProfession", "Profession"},
      {"CreerAvecInfosComplet", "ANumeroCree", "Responsable"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroSituation", "Situation"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroCivilite", "Civilite"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroProfession", "Profession"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroCree", "Responsable"},
      {"ModifierSurModele", "ANumeroResponsable", "Responsable"},
      {"ModifierSurModeleAvecCoordonnees", "ANumeroResponsable", "Responsable"},
      {"ModifierNom", "ANumeroResponsable", "Responsable"},
      {"ModifierPrenoms", "ANumeroResponsable", "Responsable"},
      {"ModifierCivilite", "ANumeroResponsable", "Responsable"},
      {"ModifierCivilite", "ANumeroCivilite", "Civilite"},
      {"ModifierCiviliteTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierCiviliteTableau", "ANumeroCivilite", "Civilite"},
      {"ModifierAdresse1", "ANumeroResponsable", "Responsable"},
      {"ModifierAdresse2", "ANumeroResponsable", "Responsable"},
      {"ModifierAdresse3", "ANumeroResponsable", "Responsable"},
      {"ModifierAdresse4", "ANumeroResponsable", "Responsable"},
      {"ModifierCodePostal", "ANumeroResponsable", "Responsable"},
      {"ModifierVille", "ANumeroResponsable", "Responsable"},
      {"ModifierVille", "ANumeroVille", "Ville"},
      {"ModifierPays", "ANumeroResponsable", "Responsable"},
      {"ModifierPays", "ANumeroPays", "Pays"},
      {"ModifierEmail", "ANumeroResponsable", "Responsable"},
      {"ModifierTelephoneFixe", "ANumeroResponsable", "Responsable"},
      {"ModifierTelephonePortable", "ANumeroResponsable", "Responsable"},
      {"ModifierIndicatif", "ANumeroResponsable", "Responsable"},
      {"ModifierTelephoneBureau", "ANumeroResponsable", "Responsable"},
      {"ModifierLogin", "ANumeroResponsable", "Responsable"},
      {"ModifierLoginSelonModeTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierMotDePasse", "ANumeroResponsable", "Responsable"},
      {"ModifierMotDePasseAleatoireTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierLoginENT", "ANumeroResponsable", "Responsable"},
      {"ModifierLoginCAS", "ANumeroResponsable", "Responsable"},
      {"ModifierSituation", "ANumeroResponsable", "Responsable"},
      {"ModifierSituation", "ANumeroSituation", "Situation"},
      {"ModifierSituationTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierSituationTableau", "ANumeroSituation", "Situation"},
      {"ModifierProfession", "ANumeroResponsable", "Responsable"},
      {"ModifierProfession", "ANumeroProfession", "Profession"},
      {"ModifierProfessionTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierProfessionTableau", "ANumeroProfession", "Profession"},
      {"ModifierAutorisationEmail", "ANumeroResponsable", "Responsable"},
      {"ModifierAutorisationEmailTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierAutorisationSMS", "ANumeroResponsable", "Responsable"},
      {"ModifierAutorisationSMSTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierAutorisationCourrierPapier", "ANumeroResponsable", "Responsable"},
      {"ModifierAutorisationCourrierPapierTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierIdPrv", "ANumeroResponsable", "Responsable"},
      {"ModifierAdressePrivee", "ANumeroResponsable", "Responsable"},
      {"ModifierNbEnfantsACharge", "ANumeroResponsable", "Responsable"},
      {"ModifierNbEnfantsSecondDegre", "ANumeroResponsable", "Responsable"},
      {"ModifierNbEnfantsEtablissement", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantInitialDeGenre", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantParDefaut", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantENTParDefaut", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantCASParDefaut", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiant", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiantENT", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiantImportENT", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiantCAS", "ANumeroResponsable", "Responsable"},
      {"ModifierCoordonnees", "ANumeroResponsable", "Responsable"},
      {"ModifierCoordonnees", "ANumeroCoordonnees", "Coordonnees"},
      {"ModifierEstDelegue", "ANumeroResponsable", "Responsable"},
      {"ModifierEstDelegueTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierDestinataireInfosGenerales", "ANumeroResponsable", "Responsable"},
      {"ModifierDestinataireInfosGeneralesTableau", "ATableauResponsables.Elements", "Responsable"},
      {"EnleverContraintesDelegue", "ANumeroResponsable", "Responsable"},
      {"ChangerStatutDelegue", "ANumeroResponsable", "Responsable"},
      {"ChangerStatutDelegueTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ReserverIdPrvSiNonAttribue", "ANumeroResponsable", "Responsable"},
      {"ModifierPaysTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierPaysTableau", "ANumeroPays", "Pays"},
      {"ModifierVilleTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierVilleTableau", "ANumeroVille", "Ville"},
      {"ModifierIndicatifTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierLoginENTTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ReinitialiserDestinatairesSMSPourResponsablesDEleves", "ATableauEleves.Elements", "Eleve"},
      {"ReinitialiserDestinatairesSMSPourResponsables", "ATableauResponsables.Elements",
       "Responsable"},
      {"Supprimer", "ANumeroResponsable", "Responsable"},
      {"SupprimerTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierIdentSconet", "ANumeroResponsable", "Responsable"},
  };
  return numeros;
}

}  // namespace

namespace {

TXiResponsable& Responsables(TBaseXi& ABase) {
  return TableDeBase<TXiResponsable>(ABase);
}

// Zero means that nothing is referenced and passes without a look at the table; another number
// must be a row of X. ModifierCivilite with 0 therefore removes the civility, while an unknown
// number is refused.
template <class X>
void VerifierReference(TBaseXi& ABase, uint32_t ANumero) {
  if (ANumero != 0) TableDeBase<X>(ABase).VerifierArticleExiste(ANumero, false);
}

}  // namespace

// Refuses a second person with the same name, first names, civility and first address line. AExclu
// is the row being changed, which would otherwise match itself; a creation passes 0 because it has
// no row yet. The address is a separate argument because it is stored in the contact row, not in
// the responsible's.
void TServiceResponsable::VerifierIdentite(const TypeResponsable& AResponsable,
                                           const std::string& AAdresse1, uint32_t AExclu) {
  const uint32_t autre = Responsables(Base()).ResponsableDeNomPrenomsCiviliteAdresse(
      AResponsable.Nom, AResponsable.Prenoms, false, AResponsable.NumeroCivilite, AAdresse1,
      AExclu);
  // A number other than zero is the row of another matching person; the exception leaves the
  // caller's transaction before the responsible is written.
  if (autre != 0)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
}

// Works on the row in memory, which is why it takes a modifiable reference and must run before the
// row is stored. The first names are handed over separately from the row, and no type of CAS
// account is requested.
void TServiceResponsable::CreerComptesManquants(TypeResponsable& AResponsable) {
  CreerComptesParDefautManquants<TRequetesAuthentifiantResponsable>(
      Base(), Responsables(Base()), AResponsable, AResponsable.Prenoms, TypeCompteCASCree::Aucun);
}

// Common end of both creations. The accounts come first so that the row is stored with their
// numbers; in the other order the stored row would lack them.
uint32_t TServiceResponsable::CreerLigne(TypeResponsable& AResponsable) {
  CreerComptesManquants(AResponsable);
  return Responsables(Base()).Creer(AResponsable);
}

void TServiceResponsable::Creer(const std::string& ANom, const std::string& APrenoms,
                                const std::string& AAdresse1, uint32_t ANumeroCivilite,
                                uint32_t& ANumeroCree) {
  // An unknown civility is refused before the transaction opens.
  VerifierReference<TXiCivilite>(Base(), ANumeroCivilite);
  // The contact row, the accounts and the responsible are written together: an exception from one
  // of these steps must not leave a contact row without its owner.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeResponsable responsable = Responsables(Base()).NouvelArticle();
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroCivilite = ANumeroCivilite;
    // Set explicitly by this creation only; the one with complete information keeps the value
    // given by NouvelArticle.
    responsable.EstExtrait = true;
    // No contact row exists yet, so the address is compared from the argument. Checking now avoids
    // creating a contact row for a person about to be refused.
    VerifierIdentite(responsable, AAdresse1, 0);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Adresse1 = AAdresse1;
    // The contact row has to exist first, because the responsible's row stores its number.
    responsable.NumeroCoordonnees = coordonnees.Creer(adresse);
    ANumeroCree = CreerLigne(responsable);
    return {};
  });
}

void TServiceResponsable::CreerAvecInfosCompletAuthDefaut(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroSituation,
    uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
    bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
    uint32_t ANbEnfantsEtablissement, uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees,
    uint32_t& ANumeroCree) {
  // One transaction covers the contact row, the identity check, the accounts and the responsible's
  // row, so that they stand or fall together.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeResponsable responsable = Responsables(Base()).NouvelArticle();
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroSituation = ANumeroSituation;
    responsable.NumeroCivilite = ANumeroCivilite;
    responsable.NumeroProfession = ANumeroProfession;
    responsable.IdPrv = AIdPrv;
    responsable.EstDelegue = AEstDelegue;
    responsable.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    responsable.NbEnfantsACharge = ANbEnfantsACharge;
    responsable.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
    responsable.NbEnfantsEtablissement = ANbEnfantsEtablissement;
    responsable.IdentSconet = AIdentSconet;
    // Stores the caller's contact row and keeps its number. Unlike Creer, this happens before the
    // identity check, so a duplicate found below relies on the transaction to take the contact row
    // back.
    responsable.NumeroCoordonnees = TableDeBase<TXiCoordonnees>(Base()).Creer(ACoordonnees);
    VerifierIdentite(responsable, ACoordonnees.Adresse1, 0);
    ANumeroCree = CreerLigne(responsable);
    return {};
  });
}

void TServiceResponsable::ModifierSurModele(uint32_t ANumeroResponsable,
                                            TypeResponsable& AResponsable) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeResponsable actuel;
    Responsables(Base()).LireArticle(ANumeroResponsable, actuel);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
    // The model carries only the number of a contact row, so the address compared is the one
    // stored under that number. If there is no such row the pointer is null and the comparison
    // uses an empty address.
    const TypeCoordonnees* nouvelles = coordonnees.Article(AResponsable.NumeroCoordonnees, 0);
    VerifierIdentite(AResponsable, nouvelles ? nouvelles->Adresse1 : std::string(),
                     ANumeroResponsable);
    // The row is written by the accounts' helper rather than directly by the table. The three
    // pointers to members tell it which fields of the row hold account numbers: the ordinary one,
    // the ENT one and the CAS one.
    Comptes().ModifierSurModele(
        ANumeroResponsable, AResponsable,
        {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
         &TypeResponsable::NumeroAuthentifiantCAS});
    return {};
  });
}

// Generates a setter for one field of the responsible's own row. Avant runs before the change and
// may throw, which leaves the row untouched; (void)0 stands for no prior check. ModifierSituation,
// for example, first verifies the situation's number, then lets ModifierChampService apply the
// assignment to NumeroSituation.
#define CALVANE_PP_CHAMP_RESPONSABLE(Nom, Type, Parametre, Champ, Avant)                          \
  void TServiceResponsable::Nom(uint32_t ANumeroResponsable, Type Parametre) {                    \
    Avant;                                                                                        \
    ModifierChampService(*this, Responsables(Base()), ANumeroResponsable,                         \
                         [&](TypeResponsable& AResponsable) { AResponsable.Champ = Parametre; }); \
  }

// Names, identifiers and child counts have no prior step here. Civility, situation and profession
// are looked up in their tables, 0 being accepted as none. The two flags at the end first ask
// whether the responsible's row may be modified.
CALVANE_PP_CHAMP_RESPONSABLE(ModifierNom, const std::string&, ANom, Nom, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierPrenoms, const std::string&, APrenoms, Prenoms, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierIdPrv, uint32_t, AIdPrv, IdPrv, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierIdentSconet, uint32_t, AIdentSconet, IdentSconet, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierNbEnfantsACharge, uint32_t, ANbEnfantsACharge,
                             NbEnfantsACharge, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierNbEnfantsSecondDegre, uint32_t, ANbEnfantsSecondDegre,
                             NbEnfantsSecondDegre, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierNbEnfantsEtablissement, uint32_t, ANbEnfantsEtablissement,
                             NbEnfantsEtablissement, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE(ModifierCivilite, uint32_t, ANumeroCivilite, NumeroCivilite,
                             VerifierReference<TXiCivilite>(Base(), ANumeroCivilite))
CALVANE_PP_CHAMP_RESPONSABLE(ModifierSituation, uint32_t, ANumeroSituation, NumeroSituation,
                             VerifierReference<TXiSituation>(Base(), ANumeroSituation))
CALVANE_PP_CHAMP_RESPONSABLE(ModifierProfession, uint32_t, ANumeroProfession, NumeroProfession,
                             VerifierReference<TXiProfession>(Base(), ANumeroProfession))
CALVANE_PP_CHAMP_RESPONSABLE(ModifierEstDelegue, bool, AEstDelegue, EstDelegue,
                             VerifierArticleModifiable(*this, Responsables(Base()),
                                                       ANumeroResponsable))
CALVANE_PP_CHAMP_RESPONSABLE(ModifierDestinataireInfosGenerales, bool, ADestinataireInfosGenerales,
                             DestinataireInfosGenerales,
                             VerifierArticleModifiable(*this, Responsables(Base()),
                                                       ANumeroResponsable))

#undef CALVANE_PP_CHAMP_RESPONSABLE

void TServiceResponsable::ModifierAdresse1(uint32_t ANumeroResponsable,
                                           const std::string& AAdresse1) {
  // Written out rather than generated because the first address line is part of the identity: the
  // stored name, first names and civility are needed for the duplicate check.
  TypeResponsable responsable;
  Responsables(Base()).LireArticle(ANumeroResponsable, responsable);
  // The person's own row is excluded, so entering the address already stored is not taken for a
  // duplicate.
  VerifierIdentite(responsable, AAdresse1, ANumeroResponsable);
  // Two ways to apply the same value: the first function changes a live contact row through its
  // service, the second sets the field in a new contact row. Both must target the same field, or
  // the outcome would depend on whether the person already had a contact row.
  ModifierCoordonneeDe(*this, Responsables(Base()), ANumeroResponsable,
                       {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
                          AContacts.ModifierAdresse1(ANumero, AAdresse1);
                        },
                        [&](TypeCoordonnees& ANouvelle) { ANouvelle.Adresse1 = AAdresse1; }});
}

// Through the contacts' service on the live row; a new row made with the field set otherwise.
#define CALVANE_PP_COORDONNEE_RESPONSABLE(Nom, Type, Parametre, Appel, Champ, Avant)          \
  void TServiceResponsable::Nom(uint32_t ANumeroResponsable, Type Parametre) {                \
    Avant;                                                                                    \
    ModifierCoordonneeDe(*this, Responsables(Base()), ANumeroResponsable,                     \
                         {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {             \
                            AContacts.Appel(ANumero, Parametre);                              \
                          },                                                                  \
                          [&](TypeCoordonnees& ANouvelle) { ANouvelle.Champ = Parametre; }}); \
  }

// The setter's name, the contacts' service method and the field can differ: ModifierVille calls
// ModifierNumeroVille and sets NumeroVille. Only the town and the country are references and are
// checked first, with 0 accepted as none. The other address lines are not part of the identity and
// need no duplicate check.
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAdresse2, const std::string&, AAdresse2, ModifierAdresse2,
                                  Adresse2, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAdresse3, const std::string&, AAdresse3, ModifierAdresse3,
                                  Adresse3, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAdresse4, const std::string&, AAdresse4, ModifierAdresse4,
                                  Adresse4, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierCodePostal, const std::string&, ACodePostal,
                                  ModifierCodePostal, CodePostal, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierVille, uint32_t, ANumeroVille, ModifierNumeroVille,
                                  NumeroVille, VerifierReference<TXiVille>(Base(), ANumeroVille))
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierPays, uint32_t, ANumeroPays, ModifierNumeroPays,
                                  NumeroPays, VerifierReference<TXiPays>(Base(), ANumeroPays))
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAdressePrivee, bool, AAdressePrivee,
                                  ModifierAdressePrivee, AdressePrivee, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierTelephoneFixe, const std::string&, ATelephoneFixe,
                                  ModifierTelephoneFixe, TelephoneFixe, (void)0)
// The office telephone is the contact row's other telephone.
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierTelephoneBureau, const std::string&, ATelephoneBureau,
                                  ModifierAutreTelephone, AutreTelephone, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAutorisationEmail, bool, AAutorisationEmail,
                                  ModifierEmailAutorise, EmailAutorise, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAutorisationSMS, bool, AAutorisationSMS,
                                  ModifierSMSAutorise, SMSAutorise, (void)0)
CALVANE_PP_COORDONNEE_RESPONSABLE(ModifierAutorisationCourrierPapier, bool,
                                  AAutorisationCourrierPapier, ModifierCourrierPapierAutorise,
                                  CourrierPapierAutorise, (void)0)

#undef CALVANE_PP_COORDONNEE_RESPONSABLE

// The stored dialling code stays with a new number, and the other way round.
void TServiceResponsable::ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                                    const std::string& ATelephonePortable) {
  // The pointer to member selects which half of the mobile number is replaced, here the number
  // itself. The helper builds the pair of functions that the generated setters write out by hand.
  ModifierCoordonneeDe(
      *this, Responsables(Base()), ANumeroResponsable,
      ChangementTelephonePortable(*this, &TypeTelephonePortable::Numero, ATelephonePortable));
}

void TServiceResponsable::ModifierIndicatif(uint32_t ANumeroResponsable,
                                            const std::string& AAIndicatif) {
  // Same path as the mobile number, with the dialling code as the half to replace.
  ModifierCoordonneeDe(
      *this, Responsables(Base()), ANumeroResponsable,
      ChangementTelephonePortable(*this, &TypeTelephonePortable::Indicatif, AAIndicatif));
}

// A stored address follows the consent rule always; a first one, as the caller asks.
void TServiceResponsable::ModifierEmail(uint32_t ANumeroResponsable, const std::string& AEmail,
                                        bool ACorrDefautEmailAutorise) {
  TypeResponsable responsable;
  Responsables(Base()).LireArticle(ANumeroResponsable, responsable);
  // With a live contact row the result is true whatever the caller passed; without one it equals
  // ACorrDefautEmailAutorise. For example, false passed for a person who has a contact row still
  // gives true. It is computed before the call below, since that call may give the person a
  // contact row and change the answer.
  const bool corriger =
      TableDeBase<TXiCoordonnees>(Base()).ArticleExiste(responsable.NumeroCoordonnees) ||
      ACorrDefautEmailAutorise;
  // Only the function that goes through the contacts' service is supplied, and no direct
  // assignment for a new row, because the correction of the consent is an argument of the
  // service's ModifierEmail.
  ModifierCoordonneeDe(*this, Responsables(Base()), ANumeroResponsable,
                       {[&](IServiceCoordonnees& AContacts, uint32_t ANumero) {
                          AContacts.ModifierEmail(ANumero, AEmail, corriger);
                        },
                        {},
                        true});
}

// Generates the list form of a setter by calling the single setter on each row, so its prior
// checks are repeated for each responsible. The name is built by adding Tableau: ModifierPays
// gives ModifierPaysTableau. AOption says whether an error stops the list or lets it go on.
#define CALVANE_PP_TABLEAU_RESPONSABLE(Nom, Type, Parametre)                                     \
  TRef<IResultat> TServiceResponsable::Nom##Tableau(                                             \
      const std::vector<uint32_t>& ATableauResponsables, Type Parametre,                         \
      TypeOptionOperationTableau AOption) {                                                      \
    return ModifierTableauService(ATableauResponsables, AOption, Responsables(Base()),           \
                                  [&](uint32_t AResponsable) { Nom(AResponsable, Parametre); }); \
  }

// The single setter must exist under the name given and accept a row number and one value. Fields
// of the responsible's row and fields of the contact row are mixed here, as the difference is
// dealt with inside the single setter.
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierCivilite, uint32_t, ANumeroCivilite)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierSituation, uint32_t, ANumeroSituation)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierProfession, uint32_t, ANumeroProfession)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierAutorisationEmail, bool, AAutorisationEmail)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierAutorisationSMS, bool, AAutorisationSMS)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierAutorisationCourrierPapier, bool,
                               AAutorisationCourrierPapier)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierPays, uint32_t, ANumeroPays)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierVille, uint32_t, ANumeroVille)
CALVANE_PP_TABLEAU_RESPONSABLE(ModifierIndicatif, const std::string&, AAIndicatif)

#undef CALVANE_PP_TABLEAU_RESPONSABLE

// Only the result exceptions go to the collector; any other one ends the whole operation.
#define CALVANE_PP_TABLEAU_RESULTATS_RESPONSABLE(Nom, Type, Parametre)   \
  TRef<IResultat> TServiceResponsable::Nom##Tableau(                     \
      const std::vector<uint32_t>& ATableauResponsables, Type Parametre, \
      TypeOptionOperationTableau AOption) {                              \
    return OperationSurTableauAvecResultat(                              \
        ATableauResponsables, AOption, Responsables(Base()),             \
        [&](uint32_t AResponsable) -> TRef<IResultat> {                  \
          Nom(AResponsable, Parametre);                                  \
          return {};                                                     \
        },                                                               \
        calvane::Creer<TResultatBaseModificationTableauPartielle>(),     \
        {.ResultatsLevesSeulement = true});                              \
  }

CALVANE_PP_TABLEAU_RESULTATS_RESPONSABLE(ModifierEstDelegue, bool, AEstDelegue)
CALVANE_PP_TABLEAU_RESULTATS_RESPONSABLE(ModifierDestinataireInfosGenerales, bool,
                                         ADestinataireInfosGenerales)

#undef CALVANE_PP_TABLEAU_RESULTATS_RESPONSABLE

void TServiceResponsable::EnleverContraintesDelegue(uint32_t ANumeroResponsable,
                                                    bool ALaisserDansAnciensConseils) {
  // An unknown responsible is refused before the transaction opens.
  Responsables(Base()).VerifierArticleExiste(ANumeroResponsable, false);
  // Convocations and wishes are removed in one transaction, so that a delegate does not lose one
  // kind and keep the other.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& convocations = TableDeBase<TXiConvocationConseil>(Base());
    auto& conseils = TableDeBase<TXiConseilDeClasse>(Base());
    auto& sessions = TableDeBase<TXiSessionConseil>(Base());
    // The time is read once, so the convocations are all judged against the same instant. Horloge,
    // when set, takes the place of the system clock.
    const TDateTime maintenant = Horloge ? Horloge() : TUtilitaireDateTime::Maintenant();
    // Rows are first gathered and then deleted in a single call, which keeps the walk independent
    // of the deletions.
    std::vector<uint32_t> aSupprimer;
    for (uint32_t ligne :
         convocations.ConvocationsDePersonne(ANumeroResponsable, GCC_Responsable)) {
      // With the flag set, a convocation is kept only if its session exists and ended strictly
      // before now. A session ending later today, ending at this very instant or no longer found
      // does not protect it. Without the flag, past councils lose their convocations too.
      if (ALaisserDansAnciensConseils) {
        const uint32_t session =
            conseils.SessionDeConseil(convocations.Donnees(ligne).NumeroConseil);
        // A council of a session already over keeps its convocation.
        if (sessions.ArticleExiste(session) && sessions.Donnees(session).DateFin < maintenant)
          continue;
      }
      aSupprimer.push_back(ligne);
    }
    // The deletion goes through the convocations' service instead of the table, so that service's
    // own rules apply; an empty list spares the call.
    if (!aSupprimer.empty())
      ServiceDe<IServiceConvocationConseil>(*this)->SupprimerTableau(aSupprimer,
                                                                     OOT_AnnulerSiErreur);
    // The unavailability rows entered as a council participant go whatever
    // ALaisserDansAnciensConseils says: the flag protects convocations only.
    const std::vector<uint32_t> voeux =
        TableDeBase<TXiIndisponibiliteParticipantConseil>(Base()).IndisponibilitesDeParticipant(
            ANumeroResponsable, PC_Responsable);
    if (!voeux.empty())
      ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this)->SupprimerTableau(
          voeux, OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceResponsable::ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue,
                                               bool ALaisserDansAnciensConseils) {
  // The row is read before the change because the former flag decides below whether there is
  // anything to remove; after ModifierEstDelegue it would be lost.
  TypeResponsable responsable;
  Responsables(Base()).LireArticle(ANumeroResponsable, responsable);
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierEstDelegue(ANumeroResponsable, AEstDelegue);
    // Only the passage from delegate to non-delegate removes the council duties. From false to
    // false, or whenever the new value is true, convocations and wishes stay. The flag and the
    // removal share one transaction.
    if (responsable.EstDelegue && !AEstDelegue)
      EnleverContraintesDelegue(ANumeroResponsable, ALaisserDansAnciensConseils);
    return {};
  });
}

TRef<IResultat> TServiceResponsable::ChangerStatutDelegueTableau(
    const std::vector<uint32_t>& ATableauResponsables, bool AEstDelegue,
    bool ALaisserDansAnciensConseils, TypeOptionOperationTableau AOption) {
  // Treats errors as the two generated flag lists do: a result exception is collected for its row,
  // another kind ends the operation. A partial failure is reported by the partial modification
  // result.
  return OperationSurTableauAvecResultat(
      ATableauResponsables, AOption, Responsables(Base()),
      [&](uint32_t AResponsable) -> TRef<IResultat> {
        ChangerStatutDelegue(AResponsable, AEstDelegue, ALaisserDansAnciensConseils);
        return {};
      },
      calvane::Creer<TResultatBaseModificationTableauPartielle>(),
      {.ResultatsLevesSeulement = true});
}

void TServiceResponsable::ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable,
                                                     uint32_t& AIdPrvTrouve) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The right to modify is checked first, even if it turns out below that nothing has to be
    // written.
    VerifierArticleModifiable(*this, Responsables(Base()), ANumeroResponsable);
    bool dejaAttribue = false;
    // The caller receives the number found in either case; dejaAttribue is filled by the same call
    // and tells whether that number was already given to someone.
    AIdPrvTrouve =
        IdPrvTrouve(Base(), TypePersonneIdPrv::Responsable, ANumeroResponsable, dejaAttribue);
    // The decision compares the number found, its status and the one now stored in the row. Zero
    // means nothing to reserve, and the row is then not written; otherwise the number goes through
    // the ordinary setter.
    if (const uint32_t reserve = IdPrvAReserver(
            AIdPrvTrouve, dejaAttribue, Responsables(Base()).Donnees(ANumeroResponsable).IdPrv))
      ModifierIdPrv(ANumeroResponsable, reserve);
    return {};
  });
}

// Sets the SMS consent from the pupil links. A person gets it if at least one link has legal rank
// 1 or 2, is the principal one for that pupil, and the person has a mobile number; anyone else
// considered loses it. A null restriction considers every responsible. The restriction limits who
// is written, not which links count: a parent listed because of one child may still qualify
// through another child.
void TServiceResponsable::ReinitialiserSMS(const std::vector<uint32_t>* ARestriction) {
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(Base());
  const TAdressesResponsables adresses(Base());
  // A person without a contact row has no mobile number, and a number made only of blanks counts
  // as empty.
  auto aUnPortable = [&](uint32_t AResponsable) {
    const TypeCoordonnees* coordonnees = adresses.Coordonnees(AResponsable);
    return coordonnees && !SansBlancs(coordonnees->TelephonePortable.Numero).empty();
  };
  // One qualifying link is enough, so a person already found is skipped at the next link. A failed
  // link does not exclude anyone: the same person may still qualify through another pupil.
  std::set<uint32_t> destinataires;
  for (uint32_t lien : liens) {
    const TypeRelationEleveResponsable* ligne = liens.Article(lien, 0);
    if (!ligne || destinataires.contains(ligne->NumeroResponsable)) continue;
    // Other ranks, such as 0 or 3, never make a recipient, whatever the address or the telephone.
    if (ligne->ResponsableLegal != 1 && ligne->ResponsableLegal != 2) continue;
    // The answer depends on the pupil as well as the person, so it is asked link by link. The
    // telephone is looked at only once the link is accepted as principal.
    if (!adresses.EstPrincipal(ligne->NumeroEleve, ligne->NumeroResponsable,
                               ligne->ResponsableLegal) ||
        !aUnPortable(ligne->NumeroResponsable))
      continue;
    destinataires.insert(ligne->NumeroResponsable);
  }
  std::vector<uint32_t> oui, non;
  // The copy into a set removes duplicates and makes the lookups below quick. It stays empty when
  // there is no restriction, which is why the pointer, and not the set, is tested in the loop.
  const std::set<uint32_t> restriction =
      ARestriction ? std::set<uint32_t>(ARestriction->begin(), ARestriction->end())
                   : std::set<uint32_t>{};
  // Walking the table rather than the restriction ignores listed numbers that have no row. It also
  // reaches people without any pupil link: they cannot be recipients and fall on the refused side.
  for (uint32_t responsable : Responsables(Base())) {
    if (ARestriction && !restriction.contains(responsable)) continue;
    (destinataires.contains(responsable) ? oui : non).push_back(responsable);
  }
  // Each write is a transaction of its own: only the rows that change are written.
  oui = ResponsablesAChanger(Base(), oui, &TypeCoordonnees::SMSAutorise, true);
  // The same filter for the refusals, so people whose consent is already false cause no write.
  non = ResponsablesAChanger(Base(), non, &TypeCoordonnees::SMSAutorise, false);
  // Continuing on error lets the remaining people be updated when one row is refused. The two
  // lists cannot overlap, since each person was put in one or the other, so their order does not
  // matter.
  if (!oui.empty()) ModifierAutorisationSMSTableau(oui, true, OOT_ContinuerSiErreur);
  if (!non.empty()) ModifierAutorisationSMSTableau(non, false, OOT_ContinuerSiErreur);
}

// Null asks for everyone, unlike an empty list, which would write nobody.
void TServiceResponsable::ReinitialiserDestinatairesSMS() {
  ReinitialiserSMS(nullptr);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsablesDEleves(
    const std::vector<uint32_t>& ATableauEleves) {
  // Two siblings with the same parent put that parent in the list twice; ReinitialiserSMS absorbs
  // the repetition when it builds its set.
  std::vector<uint32_t> responsables;
  for (uint32_t eleve : ATableauEleves)
    for (uint32_t responsable :
         TableDeBase<TXiRelationEleveResponsable>(Base()).ResponsablesDEleve(eleve))
      responsables.push_back(responsable);
  // No pupil, or pupils without responsibles: nothing to recompute.
  if (responsables.empty()) return;
  // The address of a local list is enough, as it is only read during this call.
  ReinitialiserSMS(&responsables);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsables(
    const std::vector<uint32_t>& ATableauResponsables) {
  // An empty selection ends here, which spares the walk through the links for a result that would
  // change nothing.
  if (ATableauResponsables.empty()) return;
  ReinitialiserSMS(&ATableauResponsables);
}

// Called from Supprimer, inside its transaction. The meeting tables are optional: when the base
// does not hold one, the pointer is null and that part is skipped. Deletions go through the
// services, which are not called for empty lists.
void TServiceResponsable::SupprimerRencontres(uint32_t ANumeroResponsable) {
  if (auto* disponibilites = TableDeBaseSiPresente<TXiDisponibiliteRencontre>(Base())) {
    const std::vector<uint32_t> lignes =
        disponibilites->DisponibilitesDeResponsable(ANumeroResponsable);
    if (!lignes.empty())
      ServiceDe<IServiceDisponibiliteRencontre>(*this)->SupprimerTableau(lignes,
                                                                         OOT_AnnulerSiErreur);
  }
  // A meeting can concern other people too, so it is not simply deleted: the service gets the
  // meetings and the person, and either deletes the meeting or detaches this responsible from it.
  if (auto* participants = TableDeBaseSiPresente<TXiRelationRencontreResponsable>(Base())) {
    const std::vector<uint32_t> rencontres =
        participants->RencontresDeResponsable(ANumeroResponsable);
    if (!rencontres.empty())
      ServiceDe<IServiceRencontreDirect>(*this)->SupprimerOuDetacherResponsableTableau(
          rencontres, ANumeroResponsable, OOT_AnnulerSiErreur);
  }
}

void TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
  // An unknown number is refused before the transaction and the first removal.
  Responsables(Base()).VerifierArticleExiste(ANumeroResponsable, false);
  // The whole chain is one transaction: a refusal by any of the services called must leave the
  // person with their links, duties and meetings.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeResponsable responsable;
    Responsables(Base()).LireArticle(ANumeroResponsable, responsable);
    // The pupil links go first and through their own service, because that service also deals with
    // the CAS account of a responsible left without pupils.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationEleveResponsable>(Base()).RelationsDeResponsable(ANumeroResponsable);
    if (!liens.empty())
      ServiceDe<IServiceRelationEleveResponsable>(*this)->SupprimerTableau(liens,
                                                                           OOT_AnnulerSiErreur);
    // Statistics are kept apart for the parents' space and for its mobile version, hence two calls
    // for the same person.
    SupprimerStatistiquesInternet(*this, Espace_Parent, ANumeroResponsable);
    SupprimerStatistiquesInternet(*this, Mobile_Parent, ANumeroResponsable);
    SupprimerActualitesDePublic(*this, InternetPublic_Parent, ANumeroResponsable);
    // False is passed so that convocations to past councils go too: they would otherwise refer to
    // a person who no longer exists.
    EnleverContraintesDelegue(ANumeroResponsable, false);
    SupprimerRencontres(ANumeroResponsable);
    SupprimerModificationsDeRessource(*this, ResponsableEx, ANumeroResponsable);
    SupprimerPublicationsDeRessource(*this, ResponsableEx, ANumeroResponsable);
    // The row read before the links went: their clean-up may have cleared its CAS account.
    Responsables(Base()).LireArticle(ANumeroResponsable, responsable);
    // Letters and SMS already sent are not deleted here; they are made to forget the person, while
    // the row still exists.
    OublierDansLettresEnvoyees(Base(), GI_Responsable, ANumeroResponsable);
    OublierDansSMSEnvoyes(*this, GI_Responsable, ANumeroResponsable);
    // The row goes before the contact row and the accounts it refers to, so it never points at
    // rows already removed. The copy in memory still carries their numbers for the last step.
    Responsables(Base()).Supprimer(ANumeroResponsable);
    // Works from the copy read again above; the first reading could name a CAS account already
    // removed along with the links.
    SupprimerCoordonneesEtComptesDe(Base(), responsable);
    return {};
  });
}

TRef<IResultat> TServiceResponsable::SupprimerTableau(
    const std::vector<uint32_t>& ATableauResponsables, TypeOptionOperationTableau AOption) {
  // Each deletion has its own transaction; this outer one is for the option that cancels on error,
  // where people already deleted must come back if a later one fails.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauResponsables, AOption, Responsables(Base()),
                                   [this](uint32_t AResponsable) { Supprimer(AResponsable); });
  });
}

TRef<IResultat> TServiceResponsable::SupprimerNonDeleguesSansEleve(
    TypeOptionOperationTableau AOption) {
  // Keeps delegates even without a pupil, and keeps anyone with at least one link. The candidates
  // are gathered before the first deletion, because deleting while walking the table would alter
  // what is being walked.
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(Base());
  std::vector<uint32_t> seuls;
  for (uint32_t responsable : Responsables(Base()))
    if (!Responsables(Base()).Donnees(responsable).EstDelegue &&
        liens.RelationsDeResponsable(responsable).empty())
      seuls.push_back(responsable);
  // Goes through the ordinary list deletion, so each person also loses contact row, accounts and
  // council duties; with no candidate the list is simply empty.
  return SupprimerTableau(seuls, AOption);
}

// Registers the interface, then completes its description in two passes: parameters that are row
// numbers, and parameters that are entire rows. Method and parameter names are strings here and
// must match those of the interface exactly.
void TServiceResponsable::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceResponsable>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys on the left are those used by the list of row-number parameters. The responsibles'
  // table is required, while the others may be missing from the base and are then passed as null.
  DeclarerNumerosArticles(description, NumerosArticlesServiceResponsable(), RuzBase(),
                          {{"Responsable", &Responsables(Base())},
                           {"Civilite", TableDeBaseSiPresente<TXiCivilite>(Base())},
                           {"Situation", TableDeBaseSiPresente<TXiSituation>(Base())},
                           {"Profession", TableDeBaseSiPresente<TXiProfession>(Base())},
                           {"Ville", TableDeBaseSiPresente<TXiVille>(Base())},
                           {"Pays", TableDeBaseSiPresente<TXiPays>(Base())},
                           {"Coordonnees", TableDeBaseSiPresente<TXiCoordonnees>(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())}});
  // These parameters hold a complete responsible rather than a number, so they are described by
  // the table that defines the row.
  for (const char* methode : {"ModifierSurModele", "ModifierSurModeleAvecCoordonnees"})
    DeclarerArticleService(description, methode, "AResponsable", RuzBase(), &Responsables(Base()));
  // ModifierSurModeleAvecCoordonnees appears in both loops because it takes two rows, the
  // responsible and the contact.
  for (const char* methode : {"CreerAvecInfosComplet", "CreerAvecInfosCompletAuthDefaut",
                              "ModifierSurModeleAvecCoordonnees"})
    DeclarerArticleService(description, methode, "ACoordonnees", RuzBase(),
                           TableDeBaseSiPresente<TXiCoordonnees>(Base()));
  // Looked up once and shared by the account parameters below; null if the base has no account
  // table.
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(Base());
  DeclarerArticleService(description, "CreerAvecInfosComplet", "AAuthentifiant", RuzBase(),
                         comptes);
  DeclarerArticleService(description, "CreerAvecInfosComplet", "AAuthentifiantENT", RuzBase(),
                         comptes);
  // The parameter's name changes with the kind of account, so the methods are listed with their
  // own parameter instead of sharing one name as in the loops above.
  for (const auto& [methode, parametre] :
       {std::pair{"ModifierAuthentifiant", "AAuthentifiant"},
        std::pair{"ModifierAuthentifiantENT", "AAuthentifiantENT"},
        std::pair{"ModifierAuthentifiantImportENT", "AAuthentifiantImportENT"},
        std::pair{"ModifierAuthentifiantCAS", "AAuthentifiantCAS"}})
    DeclarerArticleService(description, methode, parametre, RuzBase(), comptes);
}

}  // namespace calvane
