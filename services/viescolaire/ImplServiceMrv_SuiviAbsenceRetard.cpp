/*
 * Keeps the follow-up rows of absences and lateness in one table and tells the absence journal
 * when a letter or SMS template is put on an absence's follow-up. The operations write through
 * shared service helpers; creation and the two template setters then call JournaliserEnvois, which
 * reads the stored row back, so the write has to come first. The array versions and the
 * duplication go through the single-row methods and so journal in the same way. DeclarerProxies
 * describes to the invocation proxy which parameters carry row numbers, from a list of method and
 * parameter names written as text.
 */
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/JournalisationOperationAbsence.h"

namespace calvane {

TXiSuiviAbsenceRetard& TServiceSuiviAbsenceRetard::Suivis() const {
  return TableDeBase<TXiSuiviAbsenceRetard>(Base());
}

// Works from the stored row, not from the caller's values, so it must run after the write. It
// doesn't compare with the former template: setting the same letter again adds another entry.
void TServiceSuiviAbsenceRetard::JournaliserEnvois(uint32_t ASuivi, TypeOrigineEnvoi AOrigine) {
  TypeSuiviAbsenceRetard suivi;
  Suivis().LireArticle(ASuivi, suivi);
  // The journal's operations concern absences, so follow-ups of the other kinds leave here without
  // an entry.
  if (suivi.GenreAbsenceRetard != GAR_Absence) return;
  // The two tests exclude the opposite origin, so Creation passes both. A row created with letter
  // 3 and SMS 5 gives two entries; setting SMS 5 later on a row that already has letter 3 gives
  // the SMS entry alone. A template number of 0 means none. The number handed over is that of the
  // absence, NumeroElement, not that of the follow-up.
  if (AOrigine != TypeOrigineEnvoi::SMS && suivi.NumeroLettreType != 0)
    JournaliserOperationAbsence(&Base(), TOA_EnvoiLettre, suivi.NumeroElement);
  if (AOrigine != TypeOrigineEnvoi::Lettre && suivi.NumeroSMSType != 0)
    JournaliserOperationAbsence(&Base(), TOA_EnvoiSMS, suivi.NumeroElement);
}

void TServiceSuiviAbsenceRetard::Creer(TypeSuiviAbsenceRetard& ASuiviAbsenceRetard,
                                       uint32_t& ANumeroCree) {
  // The number is assigned before the journal call, which needs it to find the new row.
  ANumeroCree = Suivis().Creer(ASuiviAbsenceRetard);
  JournaliserEnvois(ANumeroCree, TypeOrigineEnvoi::Creation);
}

void TServiceSuiviAbsenceRetard::Modifier(uint32_t ANumeroSuiviAbsenceRetard,
                                          TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) {
  // Replaces the row without calling JournaliserEnvois, even when the template numbers differ.
  ModifierArticleService(*this, Suivis(), ANumeroSuiviAbsenceRetard, ASuiviAbsenceRetard, false);
}

// Generates a setter that changes one field of the row and leaves the journal alone. Champ may be
// a nested path: ModifierMedia assigns Envoi.NumeroMedia, while ModifierMediaDeReponse assigns
// Reponse.NumeroMedia. The two template setters are written out below because they have to journal
// after the write.
#define CALVANE_SUIVI_SETTER(Nom, Type, Parametre, Champ)                                    \
  void TServiceSuiviAbsenceRetard::Nom(uint32_t ANumeroSuiviAbsenceRetard, Type Parametre) { \
    ModifierChampService(*this, Suivis(), ANumeroSuiviAbsenceRetard,                         \
                         [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Champ = Parametre; }); \
  }
CALVANE_SUIVI_SETTER(ModifierMedia, uint32_t, ANumeroMedia, Envoi.NumeroMedia)
CALVANE_SUIVI_SETTER(ModifierPersonnel, uint32_t, ANumeroPersonnel, Envoi.NumeroPersonnel)
CALVANE_SUIVI_SETTER(ModifierDate, TDateTime, ADate, Envoi.Date)
CALVANE_SUIVI_SETTER(ModifierInterlocuteur, const std::string&, AInterlocuteur, Envoi.Interlocuteur)
CALVANE_SUIVI_SETTER(ModifierMediaDeReponse, uint32_t, ANumeroMedia, Reponse.NumeroMedia)
CALVANE_SUIVI_SETTER(ModifierPersonnelDeReponse, uint32_t, ANumeroPersonnel,
                     Reponse.NumeroPersonnel)
CALVANE_SUIVI_SETTER(ModifierDateReponse, TDateTime, ADate, Reponse.Date)
CALVANE_SUIVI_SETTER(ModifierInterlocuteurReponse, const std::string&, AInterlocuteur,
                     Reponse.Interlocuteur)
CALVANE_SUIVI_SETTER(ModifierCommentaire, const std::string&, ACommentaire, Commentaire)
CALVANE_SUIVI_SETTER(ModifierDeploiement, bool, ADeploye, Deploye)
CALVANE_SUIVI_SETTER(ModifierPublicationWeb, bool, APublicationWeb, PublicationWeb)
#undef CALVANE_SUIVI_SETTER

void TServiceSuiviAbsenceRetard::ModifierLettreType(uint32_t ANumeroSuiviAbsenceRetard,
                                                    uint32_t ANumeroLettreType) {
  // The letter is checked before the follow-up is touched, so a check that throws leaves both the
  // row and the journal unchanged.
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType, true);
  ModifierChampService(
      *this, Suivis(), ANumeroSuiviAbsenceRetard,
      [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.NumeroLettreType = ANumeroLettreType; });
  // Origin Lettre keeps an SMS template already on the row from being journalled a second time.
  JournaliserEnvois(ANumeroSuiviAbsenceRetard, TypeOrigineEnvoi::Lettre);
}

TRef<IResultat> TServiceSuiviAbsenceRetard::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauSuivisAbsenceRetard, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  // Passing through ModifierLettreType gives every row handled the same letter check and its own
  // journal entry.
  return ModifierTableauService(
      ATableauSuivisAbsenceRetard, AOption, Suivis(),
      [&](uint32_t ASuivi) { ModifierLettreType(ASuivi, ANumeroLettreType); });
}

void TServiceSuiviAbsenceRetard::ModifierSMSType(uint32_t ANumeroSuiviAbsenceRetard,
                                                 uint32_t ANumeroSMSType) {
  ModifierChampService(
      *this, Suivis(), ANumeroSuiviAbsenceRetard,
      [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.NumeroSMSType = ANumeroSMSType; }, true);
  // Runs once the new number is stored; if that number is 0, nothing is journalled.
  JournaliserEnvois(ANumeroSuiviAbsenceRetard, TypeOrigineEnvoi::SMS);
}

TRef<IResultat> TServiceSuiviAbsenceRetard::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauSuivisAbsenceRetard, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauSuivisAbsenceRetard, AOption, Suivis(),
                                [&](uint32_t ASuivi) { ModifierSMSType(ASuivi, ANumeroSMSType); });
}

// Copies the follow-ups of one event to another event of the same kind. Since the copies go
// through Creer, their templates are journalled again for the new event: copying a follow-up with
// letter 3 from absence 12 to absence 40 adds a letter entry for 40.
TRef<IResultat> TServiceSuiviAbsenceRetard::DupliquerFils(
    TypeGenreAbsenceRetard AGenreAbsenceRetard, uint32_t ANumeroOldNumeroElement,
    uint32_t ANumeroNewNumeroElement) {
  // The copies share one transaction. The lambda spells out its return type because a bare {}
  // gives the compiler nothing to deduce it from.
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numero :
         Suivis().NumerosDeSuivi(ANumeroOldNumeroElement, AGenreAbsenceRetard)) {
      TypeSuiviAbsenceRetard suivi;
      // A row that can't be read any more or that holds nothing is passed over, and the loop goes
      // on with the next.
      if (!Suivis().LireArticleSiExistant(numero, suivi) ||
          TXiSuiviAbsenceRetard::EstSuiviVide(suivi))
        continue;
      // The event number is the one field changed before creation; kind, sending, reply and
      // templates are carried over as read.
      suivi.NumeroElement = ANumeroNewNumeroElement;
      uint32_t cree = 0;
      Creer(suivi, cree);
    }
    return {};
  });
  return {};
}

void TServiceSuiviAbsenceRetard::Supprimer(uint32_t ANumeroSuiviAbsenceRetard) {
  SupprimerArticleService(*this, Suivis(), ANumeroSuiviAbsenceRetard);
}

TRef<IResultat> TServiceSuiviAbsenceRetard::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSuivis, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauSuivis, AOption, Suivis(),
                                 [&](uint32_t ASuivi) { Supprimer(ASuivi); });
}

// Built on the first call and shared afterwards. The texts must follow the parameter names of the
// interface, so renaming a parameter there means changing it here too. A fourth text names the
// parameter that gives the kind.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSuiviAbsenceRetard() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroCree", "SuiviAbsenceRetard"},
        {"ModifierMedia", "ANumeroMedia", "Media"},
        {"ModifierPersonnel", "ANumeroPersonnel", "Personnel"},
        {"ModifierMediaDeReponse", "ANumeroMedia", "Media"},
        {"ModifierPersonnelDeReponse", "ANumeroPersonnel", "Personnel"},
        {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
        {"ModifierLettreTypeTableau", "ATableauSuivisAbsenceRetard.Elements", "SuiviAbsenceRetard"},
        {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
        {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
        {"ModifierSMSTypeTableau", "ATableauSuivisAbsenceRetard.Elements", "SuiviAbsenceRetard"},
        {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
        // The event's table follows the kind.
        {"DupliquerFils", "ANumeroOldNumeroElement", "TypeGenreAbsenceRetard",
         "AGenreAbsenceRetard"},
        {"DupliquerFils", "ANumeroNewNumeroElement", "TypeGenreAbsenceRetard",
         "AGenreAbsenceRetard"},
        {"SupprimerTableau", "ATableauSuivis.Elements", "SuiviAbsenceRetard"},
    };
    // Methods whose follow-up number bears the same parameter name, added by the loop below. Creer
    // isn't among them, as its number comes out through ANumeroCree. A new single-row setter needs
    // its name here, besides an entry above if its value is itself a row number.
    static const char* const kAvecNumero[] = {"Modifier",
                                              "ModifierMedia",
                                              "ModifierPersonnel",
                                              "ModifierDate",
                                              "ModifierInterlocuteur",
                                              "ModifierMediaDeReponse",
                                              "ModifierPersonnelDeReponse",
                                              "ModifierDateReponse",
                                              "ModifierInterlocuteurReponse",
                                              "ModifierCommentaire",
                                              "ModifierDeploiement",
                                              "ModifierPublicationWeb",
                                              "ModifierLettreType",
                                              "ModifierSMSType",
                                              "Supprimer"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroSuiviAbsenceRetard", "SuiviAbsenceRetard"});
    return liste;
  }();
  return numeros;
}

void TServiceSuiviAbsenceRetard::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSuiviAbsenceRetard>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys must match the table names used in the list above, since they link an entry to its
  // table.
  DeclarerNumerosArticles(description, NumerosArticlesServiceSuiviAbsenceRetard(), RuzBase(),
                          {{"SuiviAbsenceRetard", &Suivis()},
                           {"Media", TableDeBaseSiPresente<TXiMedia>(Base())},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())}});
  // Second pass over the same list, for the DupliquerFils entries: their table isn't fixed but
  // depends on the value of AGenreAbsenceRetard.
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceSuiviAbsenceRetard(),
                                    RuzBase(), "TypeGenreAbsenceRetard",
                                    TablesDuGenre<TypeGenreAbsenceRetard>(Base()));
  // Creer and Modifier take a whole row, which is declared separately from the row numbers.
  DeclarerArticleService(description, "Creer", "ASuiviAbsenceRetard", RuzBase(), &Suivis());
  DeclarerArticleService(description, "Modifier", "ASuiviAbsenceRetard", RuzBase(), &Suivis());
}

}  // namespace calvane
