/*
 * Edits a pupil's row and the data that hangs from it: contact details, accounts, identifiers,
 * links to other tables and delegate status. Single-field setters read the row, change one value
 * and write it back, and the batch versions call the matching setter for each pupil. Contact
 * details live in a row of their own, reached through NumeroCoordonnees and created when first
 * needed. A change of name, first name or birth date also looks for a former pupil with the same
 * identity and takes over its history. Whole-row updates reuse the entry and exit date methods of
 * the same class.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// The pupil's whole row, identity, contact details, identifiers and delegate status.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/eleves/ReservationIdPrv.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/historiques/ServiceEleveHistorique.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/viescolaire/ServiceConvocationConseil.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"

namespace calvane {

namespace {
// Added to a reserved identifier that the national base has not attributed yet.
}  // namespace

// Replaces the whole row with AEleve after checking and completing it. AEleve is also an output:
// its Ident is reset and its dates may be shifted to fit the grades. The dates are adjusted before
// the write and their consequences applied after it, with the old dates taken from stocke. The two
// AGerer flags turn this handling on for each date; without them the dates are written just as
// given.
void TServiceEleve::ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                      bool ATenterDeRestaurer, bool AGererSortieEtablissement,
                                      bool AReintegrerEleveDansderniereClasse,
                                      bool AGererEntreeEtablissement,
                                      bool AReintegrerEleveDansPremiereClasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve stocke;
    eleves.LireArticle(ANumeroEleve, stocke);
    // Accounts change only through their own operations.
    if (AEleve.NumeroAuthentifiant != stocke.NumeroAuthentifiant ||
        AEleve.NumeroAuthentifiantENT != stocke.NumeroAuthentifiantENT ||
        AEleve.NumeroAuthentifiantCAS != stocke.NumeroAuthentifiantCAS)
      throw EArgumentInvalide("Modification illicite");
    // Compares the stored and the new contact row numbers before the pupil is written. The last
    // argument is the one through which ModifierCoordonnees passes its AAvecSuppression, so the
    // former row may be deleted here.
    ServiceDe<IServiceCoordonnees>(*this)->FaireSurChangement(stocke.NumeroCoordonnees,
                                                              AEleve.NumeroCoordonnees, true);
    // Uses the identity of the incoming model, not the stored one, so a corrected name can match a
    // former pupil.
    if (ATenterDeRestaurer)
      RestaurerHistoriqueEleve(ANumeroEleve, AEleve.Nom, AEleve.InfoNaissance.Date, AEleve.Prenom);
    // Ident is kept from the stored row whatever the model holds, so it cannot be changed this
    // way.
    AEleve.Ident = stocke.Ident;
    // Must come before the write, so that the row receives the final date and the comparison below
    // sees it.
    if (AGererEntreeEtablissement)
      AjusterDateEntreeSelonNotes(ANumeroEleve, AEleve.DateEntreeEtablissement);
    if (AGererSortieEtablissement)
      AjusterDateSortieSelonNotes(ANumeroEleve, AEleve.DateSortieEtablissement);
    eleves.Modifier(ANumeroEleve, AEleve);
    // Skipped when the new exit falls on or before the former entry. With a stored entry of 10, a
    // new exit of 8 skips it, while an exit of 50, or none at all, lets it run.
    if (AGererEntreeEtablissement &&
        AEleve.DateEntreeEtablissement != stocke.DateEntreeEtablissement &&
        (AEleve.DateSortieEtablissement == 0 ||
         AEleve.DateSortieEtablissement > stocke.DateEntreeEtablissement))
      TtSurEntreeEtablissement(ANumeroEleve, stocke.DateEntreeEtablissement,
                               AEleve.DateEntreeEtablissement, AReintegrerEleveDansPremiereClasse);
    if (AGererSortieEtablissement &&
        AEleve.DateSortieEtablissement != stocke.DateSortieEtablissement) {
      // The final false keeps the absences recorded after the exit;
      // ModifierDateSortieEtablissement leaves that choice to its caller.
      TtSurSortieEtablissement(ANumeroEleve, stocke.DateSortieEtablissement,
                               AEleve.DateSortieEtablissement, AReintegrerEleveDansderniereClasse,
                               false);
      if (AEleve.DateSortieEtablissement == 0) ModifierMotifDeSortie(ANumeroEleve, 0);
    }
    return {};
  });
}

// Writes the contact details first, then the pupil. By the time ModifierSurModele compares contact
// numbers, AEleve holds either the stored number or that of a row just created, and the number the
// caller had put there is overwritten.
void TServiceEleve::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                                     TypeCoordonnees& ACoordonnees,
                                                     bool ATenterDeRestaurer,
                                                     bool AGererSortieEtablissement,
                                                     bool AReintegrerEleveDansderniereClasse,
                                                     bool AGererEntreeEtablissement,
                                                     bool AReintegrerEleveDansPremiereClasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeEleve stocke;
    Eleves(Base()).LireArticle(ANumeroEleve, stocke);
    EcrireCoordonneesDuModele(stocke, AEleve, ACoordonnees);
    ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement,
                      AReintegrerEleveDansderniereClasse, AGererEntreeEtablissement,
                      AReintegrerEleveDansPremiereClasse);
    return {};
  });
}

// Updates the stored contact row in place when it still exists. When the number is 0 or names no
// row, a new one is created and its number goes into AEleve, which the caller must then write for
// the link to be kept.
void TServiceEleve::EcrireCoordonneesDuModele(const TypeEleve& AStocke, TypeEleve& AEleve,
                                              TypeCoordonnees& ACoordonnees) {
  const TRef<IServiceCoordonnees> coordonnees = ServiceDe<IServiceCoordonnees>(*this);
  if (AStocke.NumeroCoordonnees != 0 &&
      TableDeBase<TXiCoordonnees>(Base()).ArticleExiste(AStocke.NumeroCoordonnees)) {
    coordonnees->ModifierSurModele(AStocke.NumeroCoordonnees, ACoordonnees);
    AEleve.NumeroCoordonnees = AStocke.NumeroCoordonnees;
  } else {
    coordonnees->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
  }
}

// Same update as ModifierSurModeleAvecCoordonnees, plus the accounts. ModifierSurModele refuses a
// model whose account numbers differ from the stored ones, so each number in AEleve is set here
// before the call, and whatever the caller had put there is ignored.
void TServiceEleve::ModifierSurModeleAvecCoordonneesEtAuthentifiants(
    uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
    TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& /*AAuthentifiantCAS*/,
    TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
    bool ATenterDeRestaurer, bool AGererSortieEtablissement,
    bool AReintegrerEleveDansderniereClasse, bool AGererEntreeEtablissement,
    bool AReintegrerEleveDansPremiereClasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve stocke;
    eleves.LireArticle(ANumeroEleve, stocke);
    // Sets the contact number in AEleve, so ModifierSurModele will find the right link.
    EcrireCoordonneesDuModele(stocke, AEleve, ACoordonnees);
    const TRef<IServiceAuthentifiant> comptes = ServiceDe<IServiceAuthentifiant>(*this);
    // The account is looked up from the stored row, not from the model supplied by the caller.
    const uint32_t compte = CompteExistant(stocke, GAut_Morvex);
    comptes->Modifier(compte, AAuthentifiant, AActualiserDateAuthentifiant);
    AEleve.NumeroAuthentifiant = compte;
    const uint32_t ent = CompteExistant(stocke, GAut_ENT);
    const uint32_t cas = stocke.NumeroAuthentifiantCAS;
    const bool casVivant = cas != 0 && TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(cas);
    // A CAS number naming no account is refused before anything else changes.
    if (cas != 0 && !casVivant) LeverModificationImpossible();
    // A pupil logs in through its ENT or through CAS, not both: the ENT account wins and the
    // CAS account goes, so there is none left to update with AAuthentifiantCAS.
    if (casVivant) comptes->Supprimer(cas);
    comptes->Modifier(ent, AAuthentifiantENT, AActualiserDateAuthentifiant);
    AEleve.NumeroAuthentifiantENT = ent;
    // Read again from the table instead of from stocke, since deleting the account may have
    // changed the number in the row. ModifierSurModele compares with the row as it now stands, and
    // an outdated number would be refused.
    AEleve.NumeroAuthentifiantCAS = eleves.Donnees(ANumeroEleve).NumeroAuthentifiantCAS;
    ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement,
                      AReintegrerEleveDansderniereClasse, AGererEntreeEtablissement,
                      AReintegrerEleveDansPremiereClasse);
    return {};
  });
}

// Links the pupil to another contact row. The first reading only supplies the former number; the
// row that gets written is the one read again inside the transaction.
void TServiceEleve::ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees,
                                        bool AAvecSuppression) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceCoordonnees>(*this)->FaireSurChangement(eleve.NumeroCoordonnees,
                                                              ANumeroCoordonnees, AAvecSuppression);
    // The deletion of the former row may have written the pupil: read it again.
    eleves.LireArticle(ANumeroEleve, eleve);
    eleve.NumeroCoordonnees = ANumeroCoordonnees;
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// Common path for changing one contact detail. If the pupil has a live contact row, AExistante
// changes it through the service and the pupil row is not touched. Otherwise ANouvelle fills a
// blank row, which is created and linked to the pupil. AAppliquerSurNouvelle then also runs
// AExistante on the new row, for changes that need the service operation itself.
void TServiceEleve::ModifierCoordonneeEleve(
    uint32_t ANumeroEleve, const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistante,
    const std::function<void(TypeCoordonnees&)>& ANouvelle, bool AAppliquerSurNouvelle) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceCoordonnees> service = ServiceDe<IServiceCoordonnees>(*this);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
    // A number that names no row is treated like 0: a new row is created and replaces the dead
    // link.
    if (eleve.NumeroCoordonnees != 0 && coordonnees.ArticleExiste(eleve.NumeroCoordonnees)) {
      AExistante(*service, eleve.NumeroCoordonnees);
      return {};
    }
    TypeCoordonnees nouvelle = coordonnees.NouvelArticle();
    ANouvelle(nouvelle);
    service->CreerSurModele(nouvelle, eleve.NumeroCoordonnees);
    // Needed only on this path, because creation has put a new contact number in the pupil's row.
    eleves.Modifier(ANumeroEleve, eleve);
    if (AAppliquerSurNouvelle) AExistante(*service, eleve.NumeroCoordonnees);
    return {};
  });
}

// Generates the setter of one plain contact field. Operation is the pupil method,
// OperationCoordonnees the service call used on an existing row, and Champ the field filled in a
// new one. Both lambdas capture the parameter by reference, which holds because they run before
// the method returns.
#define CALVANE_PP_COORDONNEE_ELEVE(Operation, Type, Parametre, OperationCoordonnees, Champ) \
  void TServiceEleve::Operation(uint32_t ANumeroEleve, Type Parametre) {                     \
    ModifierCoordonneeEleve(                                                                 \
        ANumeroEleve,                                                                        \
        [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {                          \
          AService.OperationCoordonnees(ACoordonnees, Parametre);                            \
        },                                                                                   \
        [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.Champ = Parametre; });             \
  }
// The service operation usually bears the same name as the pupil method. The exception is
// ModifierAccepteCourrier, which calls ModifierCourrierPapierAutorise and fills
// CourrierPapierAutorise.
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse1, const std::string&, AAdresse1, ModifierAdresse1,
                            Adresse1)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse2, const std::string&, AAdresse2, ModifierAdresse2,
                            Adresse2)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse3, const std::string&, AAdresse3, ModifierAdresse3,
                            Adresse3)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAdresse4, const std::string&, AAdresse4, ModifierAdresse4,
                            Adresse4)
CALVANE_PP_COORDONNEE_ELEVE(ModifierCodePostal, const std::string&, ACodePostal, ModifierCodePostal,
                            CodePostal)
CALVANE_PP_COORDONNEE_ELEVE(ModifierSMSAutorise, bool, ASMSAutorise, ModifierSMSAutorise,
                            SMSAutorise)
CALVANE_PP_COORDONNEE_ELEVE(ModifierEmailAutorise, bool, AEmailAutorise, ModifierEmailAutorise,
                            EmailAutorise)
CALVANE_PP_COORDONNEE_ELEVE(ModifierAccepteCourrier, bool, AAccepteCourrier,
                            ModifierCourrierPapierAutorise, CourrierPapierAutorise)
#undef CALVANE_PP_COORDONNEE_ELEVE

void TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  // Checked before the shared path starts, so an unknown city is refused before a contact row is
  // created for it.
  TableDeBase<TXiVille>(Base()).VerifierArticleExiste(ANumeroVille, true);
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        AService.ModifierNumeroVille(ACoordonnees, ANumeroVille);
      },
      [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroVille = ANumeroVille; });
}

// Sets the country of the postal address, in the contact row. Nationality and country of birth are
// separate fields of the pupil row, with their own setters.
void TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPays, true);
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        AService.ModifierNumeroPays(ACoordonnees, ANumeroPays);
      },
      [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroPays = ANumeroPays; });
}

// The number and its dialling prefix form one value that the service replaces as a whole. The
// stored value is therefore read first and only Numero changed; sending a fresh one would lose the
// prefix.
void TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve,
                                              const std::string& ATelephonePortable) {
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        TypeTelephonePortable telephone =
            TableDeBase<TXiCoordonnees>(Base()).Donnees(ACoordonnees).TelephonePortable;
        telephone.Numero = ATelephonePortable;
        AService.ModifierTelephonePortable(ACoordonnees, telephone);
      },
      [&](TypeCoordonnees& ACoordonnees) {
        ACoordonnees.TelephonePortable.Numero = ATelephonePortable;
      });
}

// Counterpart of ModifierTelephonePortable: the prefix changes and the stored number is kept.
void TServiceEleve::ModifierIndicatifTelephonique(uint32_t ANumeroEleve,
                                                  const std::string& AIndicatif) {
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        TypeTelephonePortable telephone =
            TableDeBase<TXiCoordonnees>(Base()).Donnees(ACoordonnees).TelephonePortable;
        telephone.Indicatif = AIndicatif;
        AService.ModifierTelephonePortable(ACoordonnees, telephone);
      },
      [&](TypeCoordonnees& ACoordonnees) {
        ACoordonnees.TelephonePortable.Indicatif = AIndicatif;
      });
}

// A new row is created without the address, and the service operation is then applied to it.
// ACorrDefautEmailAutorise exists only as an argument of that operation, so filling the field
// directly would leave it without effect.
void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail,
                                  bool ACorrDefautEmailAutorise) {
  ModifierCoordonneeEleve(
      ANumeroEleve,
      [&](IServiceCoordonnees& AService, uint32_t ACoordonnees) {
        AService.ModifierEmail(ACoordonnees, AEmail, ACorrDefautEmailAutorise);
      },
      [](TypeCoordonnees&) {}, true);
}

// Goes through ModifierPays for each pupil, so those without a contact row are given one.
TRef<IResultat> TServiceEleve::ModifierPaysTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   uint32_t ANumeroPays,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierPays(AEleve, ANumeroPays); });
}

TRef<IResultat> TServiceEleve::ModifierSMSAutoriseTableau(
    const std::vector<uint32_t>& ATableauEleves, bool ASMSAutorise,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierSMSAutorise(AEleve, ASMSAutorise);
  });
}

TRef<IResultat> TServiceEleve::ModifierEmailAutoriseTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AEmailAutorise,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierEmailAutorise(AEleve, AEmailAutorise);
  });
}

// Reaches the setter generated by the macro, so the value ends up in CourrierPapierAutorise.
TRef<IResultat> TServiceEleve::ModifierAccepteCourrierTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AAccepteCourrier,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierAccepteCourrier(AEleve, AAccepteCourrier); }, false);
}

// Common path for name, first name and birth date, the three values that identify a former pupil.
// The search runs on the row after the change. If name and birth date already match a former
// pupil, correcting the first name completes the match and brings the history back.
void TServiceEleve::ModifierIdentite(uint32_t ANumeroEleve,
                                     const std::function<void(TypeEleve&)>& AChangement) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    AChangement(eleve);
    // Inside the same transaction as the write, so the history moves together with the new
    // identity.
    RestaurerHistoriqueEleve(ANumeroEleve, eleve.Nom, eleve.InfoNaissance.Date, eleve.Prenom);
    eleves.Modifier(ANumeroEleve, eleve);
    return {};
  });
}

// The text goes through SansBlancs before the search for a former pupil, so the name compared is
// the very one that will be stored.
void TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) {
  ModifierIdentite(ANumeroEleve,
                   [&](TypeEleve& AEleve) { AEleve.Nom = std::string(SansBlancs(ANom)); });
}

void TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) {
  ModifierIdentite(ANumeroEleve,
                   [&](TypeEleve& AEleve) { AEleve.Prenom = std::string(SansBlancs(APrenom)); });
}

// Also triggers the search for a former pupil, since the date is part of the identity.
void TServiceEleve::ModifierDateNaissance(uint32_t ANumeroEleve, TDateTime ADateNaissance) {
  ModifierIdentite(ANumeroEleve,
                   [&](TypeEleve& AEleve) { AEleve.InfoNaissance.Date = ADateNaissance; });
}

// Second and third first names take no part in matching former pupils, so they are written
// directly, without ModifierIdentite.
void TServiceEleve::ModifierPrenom2(uint32_t ANumeroEleve, const std::string& APrenom2) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.Prenom2 = std::string(SansBlancs(APrenom2));
  });
}

void TServiceEleve::ModifierPrenom3(uint32_t ANumeroEleve, const std::string& APrenom3) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.Prenom3 = std::string(SansBlancs(APrenom3));
  });
}

void TServiceEleve::ModifierSexe(uint32_t ANumeroEleve, bool ASexe) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.InfoNaissance.Sexe = ASexe; });
}

TRef<IResultat> TServiceEleve::ModifierSexeTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   bool ASexe, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierSexe(AEleve, ASexe); });
}

// Nationality is held in the pupil row, so no contact row is needed or created.
void TServiceEleve::ModifierPaysNationalite(uint32_t ANumeroEleve, uint32_t ANumeroPaysNat) {
  TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPaysNat, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.NumeroPaysNat = ANumeroPaysNat;
  });
}

TRef<IResultat> TServiceEleve::ModifierPaysNationaliteTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPaysNat,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierPaysNationalite(AEleve, ANumeroPaysNat); }, false);
}

void TServiceEleve::ModifierPaysNaissance(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPays, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.NumeroPaysNaissance = ANumeroPays;
  });
}

TRef<IResultat> TServiceEleve::ModifierPaysNaissanceTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierPaysNaissance(AEleve, ANumeroPays);
  });
}

// The city of birth is stored in InfoNaissance and is independent of the address city that
// ModifierVille sets.
void TServiceEleve::ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  TableDeBase<TXiVille>(Base()).VerifierArticleExiste(ANumeroVille, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.NumeroVilleNaissance = ANumeroVille;
  });
}

TRef<IResultat> TServiceEleve::ModifierVilleNaissanceTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierVilleNaissance(AEleve, ANumeroVille);
  });
}

// The text is stored as given, without the SansBlancs step that names go through.
void TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANational) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NumeroNational = ANational; });
}

void TServiceEleve::ModifierNumeroDansEtablissement(uint32_t ANumeroEleve,
                                                    const std::string& ANumeroDansEtablissement) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDansEtablissement = ANumeroDansEtablissement;
  });
}

void TServiceEleve::ModifierIdentSconet(uint32_t ANumeroEleve, uint32_t AIdentSconet) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.IdentSconet = AIdentSconet; });
}

// Writes the identifier without looking at other pupils. ImposerIdPrv is the entry point that
// takes it away from a former holder.
void TServiceEleve::ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.IdPrv = AIdPrv; });
}

// Gives the identifier to this pupil even if another holds it. If pupil 7 holds 500 and 500 is
// imposed on pupil 9, pupil 7 first gets kIdPrvNonAttribue and pupil 9 then gets 500.
void TServiceEleve::ImposerIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    // One pupil at most holds an identifier: its former holder loses it.
    if (AIdPrv != kIdPrvNonAttribue) {
      // An otherwise default row serves as the search key, since the index is asked about IdPrv
      // alone.
      TypeEleve cle;
      cle.IdPrv = AIdPrv;
      for (const uint32_t detenteur : eleves.IndexIdPrv()->NumerosPourCle(cle))
        if (detenteur != ANumeroEleve) ModifierIdPrv(detenteur, kIdPrvNonAttribue);
    }
    // Written last, once the other holders have lost the identifier. For kIdPrvNonAttribue the
    // search is skipped, because that value marks the absence of an identifier and several pupils
    // may carry it.
    ModifierIdPrv(ANumeroEleve, AIdPrv);
    return {};
  });
}

// Looks up the identifier that belongs to the pupil and stores it if needed. AIdPrvTrouve returns
// what was found even when the row is not changed, so a caller cannot tell from it whether a write
// took place.
void TServiceEleve::ReserverIdPrvSiNonAttribue(uint32_t ANumeroEleve, uint32_t& AIdPrvTrouve) {
  TXiEleve& eleves = Eleves(Base());
  eleves.VerifierArticleExiste(ANumeroEleve, false);
  EnTransaction([&]() -> TRef<IResultat> {
    bool dejaAttribue = false;
    AIdPrvTrouve = IdPrvTrouve(Base(), TypePersonneIdPrv::Eleve, ANumeroEleve, dejaAttribue);
    // IdPrvAReserver weighs the identifier found, whether it is already attributed, and the one in
    // the row. Zero means there is nothing to write.
    if (const uint32_t reserve =
            IdPrvAReserver(AIdPrvTrouve, dejaAttribue, eleves.Donnees(ANumeroEleve).IdPrv))
      ModifierIdPrv(ANumeroEleve, reserve);
    return {};
  });
}

// The link to the division is its name, not a number. A non-empty name must therefore resolve to
// an existing division, while an empty one skips the check and clears the link.
void TServiceEleve::ModifierNomDivisionGEP(uint32_t ANumeroEleve,
                                           const std::string& ANomDivisionGEP) {
  if (!ANomDivisionGEP.empty()) {
    auto& divisions = TableDeBase<TXiDivisionGEP>(Base());
    divisions.VerifierArticleExiste(divisions.DivisionGEPDeNomEtPartie(ANomDivisionGEP, false),
                                    false);
  }
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NomDivisionGEP = ANomDivisionGEP; });
}

// The name is resolved again for each pupil, because the check sits in the single-pupil method.
TRef<IResultat> TServiceEleve::ModifierNomDivisionGEPTableau(
    const std::vector<uint32_t>& ATableauEleves, const std::string& ANomDivisionGEP,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierNomDivisionGEP(AEleve, ANomDivisionGEP); }, false);
}

// The number is checked against the TXiEleveGEP table before the pupil row is read or written.
void TServiceEleve::ModifierEleveGEP(uint32_t ANumeroEleve, uint32_t ANumeroEleveGEP) {
  TableDeBase<TXiEleveGEP>(Base()).VerifierArticleExiste(ANumeroEleveGEP, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.NumeroEleveGEP = ANumeroEleveGEP; });
}

TRef<IResultat> TServiceEleve::ModifierEleveGEPTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       uint32_t ANumeroEleveGEP,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierEleveGEP(AEleve, ANumeroEleveGEP); }, false);
}

// This is the field that TransfererDEtablissementsVersEtablissement rewrites when pupils move from
// one establishment to another.
void TServiceEleve::ModifierNumeroDefautEtablissementBase(uint32_t ANumeroEleve,
                                                          uint32_t ANumeroEtablissementBase) {
  TableDeBase<TXiEtablissementBase>(Base()).VerifierArticleExiste(ANumeroEtablissementBase, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.NumeroDefautEtablissementBase = ANumeroEtablissementBase;
  });
}

TRef<IResultat> TServiceEleve::ModifierDefautEtablissementBaseTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissementBase,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) {
        ModifierNumeroDefautEtablissementBase(AEleve, ANumeroEtablissementBase);
      },
      false);
}

void TServiceEleve::ModifierCompagnieAssurance(uint32_t ANumeroEleve,
                                               uint32_t ANumeroCompagnieAssurance) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.NumeroCompagnieAssurance = ANumeroCompagnieAssurance; },
      true);
}

TRef<IResultat> TServiceEleve::ModifierCompagnieAssuranceTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroCompagnieAssurance,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierCompagnieAssurance(AEleve, ANumeroCompagnieAssurance);
  });
}

// Moves the pupils of several establishments to one destination. The full list is built before the
// first change, since each change alters which establishment a pupil belongs to. With no pupil
// found, nothing is called.
void TServiceEleve::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  // The set keeps a pupil once even if two of the establishments given list it, or if the same
  // establishment is given twice.
  std::set<uint32_t> eleves;
  for (const uint32_t etablissement : ATableauEtablissements)
    for (const uint32_t eleve : Eleves(Base()).ElevesDeEtablissementBase(etablissement))
      eleves.insert(eleve);
  if (eleves.empty()) return;
  const TRef<IResultat> resultat = ModifierDefautEtablissementBaseTableau(
      {eleves.begin(), eleves.end()}, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
  // The batch goes on after a refusal, so the exception comes only once it has ended. A null
  // result counts as success.
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee("Eleve non transferé vers un autre établissement");
}

// Changes the flag alone. Council convocations and unavailabilities stay as they are;
// ChangerStatutDelegue removes them as well when the status is withdrawn.
void TServiceEleve::ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.EstDelegue = AEstDelegue; });
}

TRef<IResultat> TServiceEleve::ModifierEstDelegueTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierEstDelegue(AEleve, AEstDelegue); }, false);
}

// Removes what ties the pupil to class councils: its convocations, then its unavailabilities as a
// participant. With ALaisserDelegueDansAnciensConseils, convocations to sessions already over are
// kept; without it ADateReference has no influence and each convocation goes. Tables the base does
// not have are skipped.
void TServiceEleve::EnleverContraintesDelegue(uint32_t ANumeroEleve,
                                              bool ALaisserDelegueDansAnciensConseils,
                                              TDateTime ADateReference) {
  EnTransaction([&]() -> TRef<IResultat> {
    Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
    if (auto* convocations = TableDeBaseSiPresente<TXiConvocationConseil>(Base())) {
      // 1.0 stands for the present moment.
      const TDateTime reference =
          ADateReference != 1.0 ? ADateReference
                                : (FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
      auto* conseils = TableDeBaseSiPresente<TXiConseilDeClasse>(Base());
      auto* sessions = TableDeBaseSiPresente<TXiSessionConseil>(Base());
      // Numbers are collected first and deleted in one batch, so the convocations are not removed
      // while they are being listed.
      std::vector<uint32_t> aSupprimer;
      for (const uint32_t convocation :
           convocations->ConvocationsDePersonne(ANumeroEleve, GCC_Eleve)) {
        // Telling old councils apart takes both the council and the session tables; if either is
        // missing, the convocation is removed.
        if (ALaisserDelegueDansAnciensConseils && conseils != nullptr && sessions != nullptr) {
          // The session is reached through the council named in the convocation. The comparison is
          // strict: with a reference of 200, a session ended on 180 keeps its delegate, and one
          // ending on 200 does not. A session that no longer exists protects nothing.
          const uint32_t session =
              conseils->SessionDeConseil(convocations->Donnees(convocation).NumeroConseil);
          // A council of a session over before the reference keeps its delegate.
          if (sessions->ArticleExiste(session) && sessions->Donnees(session).DateFin < reference)
            continue;
        }
        aSupprimer.push_back(convocation);
      }
      if (!aSupprimer.empty())
        ServiceDe<IServiceConvocationConseil>(*this)->SupprimerTableau(aSupprimer,
                                                                       OOT_AnnulerSiErreur);
    }
    // Unavailabilities are removed whatever the flag says, including those tied to past councils.
    auto* indisponibilites = TableDeBaseSiPresente<TXiIndisponibiliteParticipantConseil>(Base());
    if (indisponibilites == nullptr) return {};
    const std::vector<uint32_t> aSupprimer =
        indisponibilites->IndisponibilitesDeParticipant(ANumeroEleve, PC_Eleve);
    if (!aSupprimer.empty())
      ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this)->SupprimerTableau(
          aSupprimer, OOT_AnnulerSiErreur);
    return {};
  });
}

// Sets the status and, when it is withdrawn, removes the council duties in the same transaction.
// If the status already has the requested value nothing happens, so asking again does not clean up
// leftover convocations. Granting the status only sets the flag.
void TServiceEleve::ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue,
                                         bool ALaisserDelegueDansAnciensConseils,
                                         TDateTime ADateReference) {
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  if (eleve.EstDelegue == AEstDelegue) return;
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierEstDelegue(ANumeroEleve, AEstDelegue);
    if (!AEstDelegue)
      EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils, ADateReference);
    return {};
  });
}

// The same reference date serves for each pupil. If it is 1.0, the present moment is taken afresh
// in each call to EnleverContraintesDelegue.
TRef<IResultat> TServiceEleve::ChangerStatutDelegueTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
    bool ALaisserDelegueDansAnciensConseils, TDateTime ADateReference,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) {
        ChangerStatutDelegue(AEleve, AEstDelegue, ALaisserDelegueDansAnciensConseils,
                             ADateReference);
      },
      false);
}

// Attaches to a current pupil the history of a former pupil with the same name, first name and
// birth date, then deletes the former one. It opens no transaction of its own; ModifierIdentite
// and ModifierSurModele call it from inside theirs.
void TServiceEleve::RestaurerHistoriqueEleve(uint32_t ANumeroEleve, const std::string& ANom,
                                             TDateTime ADateNaissance, const std::string& APrenom) {
  TBaseXi& base = Base();
  auto* anciens = TableDeBaseSiPresente<TXiEleveHistorique>(base);
  const uint32_t ancien =
      anciens != nullptr ? anciens->EleveDeNomPrenomDate(ANom, APrenom, ADateNaissance) : 0;
  // Zero covers both a base without former pupils and a search with no match.
  if (ancien == 0) return;
  auto& historiques = TableDeBase<TXiHistorique>(base);
  // Both conditions are needed: history rows of current and former pupils share one table, and
  // GenreEleveHistorique says which of the two NumeroEleve refers to. The list is complete before
  // the loop starts changing those rows.
  const std::vector<uint32_t> lignes =
      LignesTellesQue<TXiHistorique>(base, [&](const TypeHistorique& ALigne) {
        return ALigne.GenreEleveHistorique == EH_EleveHistorique && ALigne.NumeroEleve == ancien;
      });
  if (!lignes.empty()) {
    const TRef<IServiceHistorique> service = ServiceDe<IServiceHistorique>(*this);
    for (const uint32_t ligne : lignes) {
      // A copy of the row as it would look once moved, used only to find out whether the current
      // pupil already has an equal one. Without this test the move could create a duplicate.
      TypeHistorique cle = historiques.Donnees(ligne);
      cle.GenreEleveHistorique = EH_Eleve;
      cle.NumeroEleve = ANumeroEleve;
      // The pupil already has that row: the former pupil's copy goes.
      if (historiques.HistoriqueDeCle(cle) != 0) {
        service->Supprimer(ligne);
      } else {
        service->ModifierNumeroEleve(ligne, EH_Eleve, ANumeroEleve);
      }
    }
  }
  // Comes last, when the history rows found above have been moved or deleted and no longer refer
  // to the former pupil.
  ServiceDe<IServiceEleveHistorique>(*this)->Supprimer(ancien);
}

}  // namespace calvane
