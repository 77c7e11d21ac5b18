/*
 * Creates, changes and deletes templates, and carries each change over to what depends on it.
 * Modifier and ModifierPublicationStage both write the row through EcrireEtSuivreECTS, which may
 * also switch the configuration's ECTS setting; the second then submits internships period by
 * period. Supprimer first moves the period and class links elsewhere, then removes the row. These
 * three open a transaction around their steps, while a change of name or header goes straight
 * through the field helper.
 */
#include "services/notation/ImplServiceMrv_Bulletin.h"

#include <set>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"

namespace calvane {

namespace {

// The configuration service of the base; "Service non recensé" when it lists none.
TRef<IServiceParametresConfiguration> Configuration(TBaseXi& ABase) {
  const TRef<IServiceParametresConfiguration> service =
      ServiceDeBase<IServiceParametresConfiguration>(&ABase);
  if (!service) throw Exception("Service non recensé " + IServiceParametresConfiguration::IID.Texte());
  return service;
}

}  // namespace

TXiBulletin& TServiceBulletin::Bulletins() const { return TableDeBase<TXiBulletin>(Base()); }

void TServiceBulletin::CreerSurModele(TypeBulletin& ABulletin, uint32_t& ANumeroCree) {
  ANumeroCree = Bulletins().Creer(ABulletin);
}

void TServiceBulletin::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  TypeBulletin bulletin = Bulletins().NouvelArticle();
  bulletin.Nom = ANom;
  ANumeroCree = Bulletins().Creer(bulletin);
}

// Changes ABulletin itself: the dependent absence options and Ident are corrected in the caller's
// object before it is written.
void TServiceBulletin::EcrireEtSuivreECTS(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) {
  TypeBulletin stocke;
  Bulletins().LireArticle(ANumeroBulletin, stocke);
  TypeAffichageAbsencePourBulletinClasse& absences = ABulletin.AffichageAbsenceBulletinClasse;
  // Each option depends on the one before, so the order matters: with AfficherAbsences false and
  // the other two true, the first line clears PreciserAbsencesInjustifiees, and the second then
  // clears AfficherUniquementInjustifiees. Swapped, the last one would stay true.
  if (!absences.AfficherAbsences) absences.PreciserAbsencesInjustifiees = false;
  if (!absences.PreciserAbsencesInjustifiees) absences.AfficherUniquementInjustifiees = false;
  // The stored identity replaces whatever the caller sent, so a change cannot give the row another
  // Ident.
  ABulletin.Ident = stocke.Ident;
  Bulletins().Modifier(ANumeroBulletin, ABulletin);
  const bool gestionECTS = ParametresDeBase<TParametresConfiguration>(Base()).GetGestionECTS();
  // Nothing is written to the configuration when the template and the setting already agree.
  if (ABulletin.AfficherECTS && !gestionECTS) {
    Configuration(Base())->ModifierGestionECTS(true);
  } else if (!ABulletin.AfficherECTS && gestionECTS) {
    // The setting goes off only when no template shows ECTS any more. The row has been written by
    // now, so this template counts with its new value. If A drops ECTS while B keeps it, the loop
    // meets B and leaves the whole method with the setting still on; code added after the loop
    // would be skipped then.
    for (const uint32_t numero : Bulletins().ListeNumeros())
      if (Bulletins().EstBulletinAvecECTS(numero)) return;
    Configuration(Base())->ModifierGestionECTS(false);
  }
}

// A refusal of the configuration service leaves the template as it was.
void TServiceBulletin::Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) {
  // The row and the setting are written in one transaction, since the setting is touched only
  // after the row has already changed.
  EnTransaction([&]() -> TRef<IResultat> {
    EcrireEtSuivreECTS(ANumeroBulletin, ABulletin);
    return {};
  });
}

void TServiceBulletin::ModifierNom(uint32_t ANumeroBulletin, const std::string& ANom) {
  ModifierChampService(
      *this, Bulletins(), ANumeroBulletin, [&](TypeBulletin& ABulletin) { ABulletin.Nom = ANom; },
      true);
}

void TServiceBulletin::ModifierNumeroEntete(uint32_t ANumeroBulletin, uint32_t ANumeroEntete) {
  ModifierChampService(*this, Bulletins(), ANumeroBulletin, [&](TypeBulletin& ABulletin) {
    ABulletin.NumeroEntete = ANumeroEntete;
  });
}

// The internships the template shows are linked to each period that uses it, one submission
// per period in period order; a refusal of the internship links leaves the template as it was.
void TServiceBulletin::ModifierPublicationStage(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) {
  EnTransaction([&]() -> TRef<IResultat> {
    EcrireEtSuivreECTS(ANumeroBulletin, ABulletin);
    Bulletins().VerifierArticleExiste(ANumeroBulletin, false);
    auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(Base());
    auto& stagesRequetes = RequetesExigeesDeBaseMrv<TRequetesStage>(Base());
    const TRef<IServiceRelationStagePeriodeNotation> service =
        ServiceDe<IServiceRelationStagePeriodeNotation>(*this);
    uint32_t periode = 0;
    bool premier = true;
    // A set, so an internship found through several links of the same period is submitted once, in
    // ascending number order.
    std::set<uint32_t> stages;
    const auto soumettre = [&] {
      service->CreerTableau(std::vector<uint32_t>(stages.begin(), stages.end()), {periode}, false,
                            OOT_ContinuerSiErreur);
    };
    for (const uint32_t lien : liens.ListerRelationsDuBulletin(ANumeroBulletin)) {
      if (!liens.ArticleExiste(lien)) continue;
      const uint32_t periodeLien = liens.Donnees(lien).NumeroPeriodeNotation;
      // A change of period closes the group gathered so far. With links on periods 3, 3, 5, the
      // internships of both first links are merged and submitted for 3 when the third link is met.
      // This relies on links of one period following each other. premier keeps the initial 0 from
      // counting as a period.
      if (!premier && periodeLien != periode) {
        soumettre();
        stages.clear();
      }
      premier = false;
      periode = periodeLien;
      for (const uint32_t stage : stagesRequetes.StagesDesElevesDuBulletin(ANumeroBulletin, periode))
        stages.insert(stage);
    }
    // The last group has no later link to close it, so it is submitted here.
    soumettre();
    return {};
  });
}

void TServiceBulletin::Supprimer(uint32_t ANumeroBulletin) {
  VerifierArticleSupprimable(*this, Bulletins(), ANumeroBulletin);
  EnTransaction([&]() -> TRef<IResultat> {
    // The links are held in a list of their own, because moving them to another template changes
    // which ones belong to this one.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationPeriodeNotationClasse>(Base()).ListerRelationsDuBulletin(
            ANumeroBulletin);
    if (!liens.empty()) {
      const TRef<IServiceRelationPeriodeNotationClasse> service =
          ServiceDe<IServiceRelationPeriodeNotationClasse>(*this);
      // The links move before the row goes, so none is left pointing at a deleted template.
      const uint32_t standard = Bulletins().BulletinStandard();
      for (const uint32_t lien : liens) service->ModifierBulletin(lien, standard);
    }
    Bulletins().Supprimer(ANumeroBulletin);
    return {};
  });
}

TRef<IResultat> TServiceBulletin::SupprimerTableau(const std::vector<uint32_t>& ATableauBulletins,
                                                   TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives each template of the list the same check and the same moving of
  // links as a single deletion.
  return SupprimerTableauService(ATableauBulletins, AOption, Bulletins(),
                                 [&](uint32_t ABulletin) { Supprimer(ABulletin); });
}

void TServiceBulletin::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceBulletin>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* bulletins = &Bulletins();
  for (const char* methode : {"CreerSurModele", "Modifier", "ModifierPublicationStage"})
    DeclarerArticleService(description, methode, "ABulletin", RuzBase(), bulletins);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), bulletins);
  for (const char* methode : {"Modifier", "ModifierNom", "ModifierNumeroEntete",
                              "ModifierPublicationStage", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroBulletin", RuzBase(), bulletins);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauBulletins.Elements",
                               RuzBase(), bulletins);
  // ANumeroEntete refers to the header table, not to the templates, so it is declared apart.
  DeclarerNumeroArticleService(description, "ModifierNumeroEntete", "ANumeroEntete", RuzBase(),
                               TableDeBaseSiPresente<TXiEntete>(Base()));
}

}  // namespace calvane
