/*
 * Manages the rows of TXiEtablissementBase: creates them, writes their fields and merges several
 * of them into one. The single-row setters funnel through ModifierChamp, which checks the row and
 * hands a small lambda to ModifierChampService; the Tableau methods run one of those setters over
 * a list. Creer and the merge make several writes, so they wrap them in a transaction, and the
 * merge writes its journal line once that transaction has ended, whichever way it went.
 * DeclarerProxies tells the invocation layer which parameters hold row numbers and which table
 * those numbers belong to.
 */
#include "services/partenaires/ImplServiceMrv_EtablissementBase.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/gep/ServiceDivisionGEP.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_EtablissementBase.h"
#include "services/interfaces/gep/ServiceEleveGEP.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/interfaces/matieres/ServiceMatiereGEP.h"
#include "services/interfaces/professeurs/ServiceProfesseurGEP.h"
#include "services/structure/ServiceMrv_GroupeGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/journal/ServiceInformationBase.h"

namespace calvane {

namespace {

// These two texts tell the caller at which step the merge stopped: the exchange of ranks or the
// deletion of a source. They take the place of the message of the exception caught at that step,
// which does not go further.
constexpr const char* KEchecPromotion =
    "Echec de la promotion de l'établissement de destination en établissement principal";
constexpr const char* KSourceNonSupprimee =
    "Etablissement source non supprimé après transfert de ses informations vers un autre "
    "établissement";

// The services that move their rows from the sources to the destination, in the merge's order;
// those the base does not list yet are passed over.
void TransfererDonnees(TBaseXi& ABase, uint32_t ADestination,
                       const std::vector<uint32_t>& ASources) {
  // Nothing is caught in this function: an exception from one of the services goes up to the
  // merge, whose transaction encloses all of these moves.
  if (const auto divisions = ServiceDeBase<IServiceDivisionGEP>(&ABase))
    divisions->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
  if (const auto groupes = ServiceDeBase<IServiceGroupeGEP>(&ABase))
    groupes->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
  if (const auto matieres = ServiceDeBase<IServiceMatiereGEP>(&ABase))
    matieres->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
  if (const auto professeurs = ServiceDeBase<IServiceProfesseurGEP>(&ABase))
    professeurs->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
  // The sources' national teaching services have no place at the destination.
  if (const auto services = ServiceDeBase<IServiceServiceGEP>(&ABase))
    services->SupprimerAvecEtablissements(ASources);
  if (const auto classes = ServiceDeBase<IServiceClasse>(&ABase))
    classes->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
  if (const auto eleves = ServiceDeBase<IServiceEleve>(&ABase))
    eleves->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
  if (const auto elevesGEP = ServiceDeBase<IServiceEleveGEP>(&ABase))
    elevesGEP->TransfererDEtablissementsVersEtablissement(ADestination, ASources);
}

// The merge's line in the base's journal; a journal that fails is no reason to fail the merge.
void Journaliser(TBaseXi& ABase, bool AEchec) {
  // The try also covers the lookup of the journal service and not just the write, so a problem in
  // either place stays in this function. That matters on the failure path, where the merge still
  // has its own exception to throw again afterwards.
  try {
    const TRef<IServiceInformationBase> journal = ServiceDeBase<IServiceInformationBase>(&ABase);
    if (!journal) return;
    TypeInformationBase ligne;
    ligne.Operation = IBO_STSFusionDesEtablissements;
    ligne.ResultatOperation = AEchec ? IBR_Echec : IBR_Ok;
    uint32_t numero = 0;
    // The short Creer takes the operation alone, so a failed result has to travel in the row form,
    // which carries ResultatOperation. The number of the new line comes back in numero and is not
    // used.
    if (AEchec)
      journal->CreerSurModele(ligne, numero);
    else
      journal->Creer(IBO_STSFusionDesEtablissements, numero);
  } catch (const std::exception&) {
  }
}

}  // namespace

// Common path of the single-row setters. The row is verified before ModifierChampService is
// called, so an unknown number throws and AChangement does not run. AChangement receives the row
// to alter and should touch just the fields its setter is about.
template <class F>
void TServiceEtablissementBase::ModifierChamp(uint32_t ANumeroEtablissementBase, F&& AChangement) {
  auto& etablissements = TableDeBase<TXiEtablissementBase>(Base());
  etablissements.VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModifierChampService(*this, etablissements, ANumeroEtablissementBase,
                       std::forward<F>(AChangement));
}

// Finds or creates the establishment first, then the base's own row pointing at it. ANom is used
// only when an establishment has to be created: one found through its number keeps the name it
// already has.
void TServiceEtablissementBase::Creer(TypeRangEtablissement ARang, const std::string& ANom,
                                      const std::string& ANumeroRNE, uint32_t& ANumeroCree) {
  auto& bases = TableDeBase<TXiEtablissementBase>(Base());
  // Up to two tables are written. Without the transaction, a refused second write would leave a
  // new establishment that no base row points to.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeEtablissementBase ligne = bases.NouvelArticle();
    ligne.Rang = ARang;
    ligne.NumeroEtablissement =
        ANumeroRNE.empty() ? 0
                           : TableDeBase<TXiEtablissement>(Base()).EtablissementDeRNE(ANumeroRNE);
    // Zero covers two cases: no national number was given, or the number given matches no
    // establishment. Two calls with an empty number therefore create two establishments, while two
    // calls with the same known number share one.
    if (ligne.NumeroEtablissement == 0)
      ServiceDe<IServiceEtablissement>(*this)->Creer(ANom, ANumeroRNE, {},
                                                     ligne.NumeroEtablissement);
    ANumeroCree = bases.Creer(ligne);
    return {};
  });
}

// Sets the rank of the one row named. Handing the principal rank from one site to another takes
// two calls, as the merge below makes them.
void TServiceEtablissementBase::ModifierRang(uint32_t ANumeroEtablissementBase,
                                             TypeRangEtablissement ARang) {
  ModifierChamp(ANumeroEtablissementBase,
                [&](TypeEtablissementBase& ALigne) { ALigne.Rang = ARang; });
}

void TServiceEtablissementBase::ModifierSensible(uint32_t ANumeroEtablissementBase,
                                                 bool ASensible) {
  ModifierChamp(ANumeroEtablissementBase,
                [&](TypeEtablissementBase& ALigne) { ALigne.Sensible = ASensible; });
}

void TServiceEtablissementBase::ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase,
                                                        const std::string& ANumeroRNESconet) {
  ModifierChamp(ANumeroEtablissementBase,
                [&](TypeEtablissementBase& ALigne) { ALigne.NumeroRNESconet = ANumeroRNESconet; });
}

void TServiceEtablissementBase::ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase,
                                                           TDateTime ADateFichiersSconet) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.DateFichiersSconet = ADateFichiersSconet;
  });
}

void TServiceEtablissementBase::ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase,
                                                            int32_t AAnneeScolaireSconet) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.AnneeScolaireSconet = AAnneeScolaireSconet;
  });
}

// The value is stored as it comes in its TypeMotDePasseChiffre form; no ciphering happens here, so
// the caller has to supply it already in that form.
void TServiceEtablissementBase::ModifierMotDePasseSynchroSconet(
    uint32_t ANumeroEtablissementBase, const TypeMotDePasseChiffre& AMotDePasse) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.MotDePasseSynchroSconet = AMotDePasse;
  });
}

// Certificate, password and client reference go into the row in a single change. Three separate
// setters could leave a new certificate beside an old password if one of them failed.
void TServiceEtablissementBase::ModifierInfosSynchroSconet(uint32_t ANumeroEtablissementBase,
                                                           const std::vector<uint8_t>& ACertificat,
                                                           const TypeMotDePasseChiffre& AMotDePasse,
                                                           const std::string& AReferenceClient) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.CertificatSynchroSconetChiffre = ACertificat;
    ALigne.MotDePasseSynchroSconet = AMotDePasse;
    ALigne.ReferenceClient = AReferenceClient;
  });
}

void TServiceEtablissementBase::ModifierOrigineConstruction(
    uint32_t ANumeroEtablissementBase, TypeOrigineConstruction AOrigineConstruction) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.OrigineConstruction = AOrigineConstruction;
  });
}

// The list form repeats the single-row setter, so both obey the same checks. AOption goes to
// ModifierTableauService, which runs the loop and builds the result returned.
TRef<IResultat> TServiceEtablissementBase::ModifierOrigineConstructionTableau(
    const std::vector<uint32_t>& ATableauEtablissements,
    TypeOrigineConstruction AOrigineConstruction, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEtablissements, AOption, TableDeBase<TXiEtablissementBase>(Base()),
      [&](uint32_t ANumero) { ModifierOrigineConstruction(ANumero, AOrigineConstruction); });
}

void TServiceEtablissementBase::ModifierCheminExportCalVane(
    uint32_t ANumeroEtablissementBase, const std::string& ACheminExportCalVane) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.CheminExportationCalvane = ACheminExportCalVane;
  });
}

void TServiceEtablissementBase::ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase,
                                                          const std::string& ANumeroHebergement) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.NumeroHebergement = ANumeroHebergement;
  });
}

// Giving a path also switches the destination to TSED_Chemin, so the two fields agree. The partner
// held in the same structure stays; ModifierExportationSocleEnt, by contrast, replaces the whole
// structure, partner included.
void TServiceEtablissementBase::ModifierCheminExportSocleEnt(
    uint32_t ANumeroEtablissementBase, const std::string& ACheminExportSocleEnt) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.ExportationSocleENT.SocleEntDestination = TSED_Chemin;
    ALigne.ExportationSocleENT.CheminExportationSocleEnt = ACheminExportSocleEnt;
  });
}

void TServiceEtablissementBase::ModifierExportationSocleEnt(
    uint32_t ANumeroEtablissementBase, const TypeExportationSocleEnt& AExportationSocleEnt) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.ExportationSocleENT = AExportationSocleEnt;
  });
}

void TServiceEtablissementBase::ModifierSocleEntPartenaire(
    uint32_t ANumeroEtablissementBase, TypeSocleEntPartenaire ASocleEntPartenaire) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.ExportationSocleENT.SocleEntPartenaire = ASocleEntPartenaire;
  });
}

void TServiceEtablissementBase::ModifierEtablissement(uint32_t ANumeroEtablissementBase,
                                                      uint32_t ANumeroEtablissement) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.NumeroEtablissement = ANumeroEtablissement;
  });
}

void TServiceEtablissementBase::ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase,
                                                        uint32_t ANumeroEntete) {
  ModifierChamp(ANumeroEtablissementBase, [&](TypeEtablissementBase& ALigne) {
    ALigne.NumeroEnteteParDefaut = ANumeroEntete;
  });
}

TRef<IResultat> TServiceEtablissementBase::ModifierEnteteParDefautTableau(
    const std::vector<uint32_t>& ATableauEtablissementsBase, uint32_t ANumeroEntete,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEtablissementsBase, AOption, TableDeBase<TXiEtablissementBase>(Base()),
      [&](uint32_t ANumero) { ModifierEnteteParDefaut(ANumero, ANumeroEntete); });
}

// Moves the data first, then treats the sources one by one. With destination 2 and sources 4
// (secondary) and 7 (principal): 4 is deleted; 7 becomes secondary, 2 becomes principal and may
// take the files date of 7, then 7 is deleted. The data has to leave before the deletions, because
// Supprimer checks that a row may go.
void TServiceEtablissementBase::TransfererEtablissementsDansUnEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  TBaseXi& base = Base();
  auto& bases = TableDeBase<TXiEtablissementBase>(base);
  try {
    EnTransaction([&]() -> TRef<IResultat> {
      TransfererDonnees(base, ANumeroEtablissementDest, ATableauEtablissements);
      // Set at the first principal source met, so the exchange of ranks takes place at most once
      // per merge, even if a later source is principal too.
      bool principalTraite = false;
      for (uint32_t source : ATableauEtablissements) {
        // A number without a row is passed over. This also absorbs duplicates: with sources 5, 5
        // the second turn finds the row already deleted.
        if (!bases.ArticleExiste(source)) continue;
        if (!principalTraite && bases.Donnees(source).Rang == Et_Principal) {
          principalTraite = true;
          try {
            // The source steps down before the destination steps up, so the two rows are not both
            // principal between the two writes.
            ModifierRang(source, Et_Secondaire);
            ModifierRang(ANumeroEtablissementDest, Et_Principal);
          } catch (const std::exception&) {
            throw EEtapeRefusee(KEchecPromotion);
          }
          // A destination without files date takes the principal source's; a failure of
          // that copy does not stop the merge.
          if (RequetesExigeesDeBaseMrv<TRequetesVisuEtablissementBase>(Base())
                  .DateFichiersSconet(ANumeroEtablissementDest, "dd mmmm yyyy")
                  .empty()) {
            // The date is read from the source's row, so this copy has to come before the deletion
            // of the source below.
            try {
              ModifierDateFichiersSconet(ANumeroEtablissementDest,
                                         bases.Donnees(source).DateFichiersSconet);
            } catch (const std::exception&) {
            }
          }
        }
        try {
          // Goes through the method and not the table, so the check for rows still in use applies
          // to merged sources as well.
          Supprimer(source);
        } catch (const std::exception&) {
          throw EEtapeRefusee(KSourceNonSupprimee);
        }
      }
      return {};
    });
  } catch (...) {
    // Reached after EnTransaction has been left by the exception, so the failure line is not
    // undone together with the merge. The bare throw then passes the same exception on to the
    // caller.
    Journaliser(base, true);
    throw;
  }
  Journaliser(base, false);
}

// The check throws when the row may not go, before anything is removed. The establishment named by
// the row lives in another table and is not deleted here.
void TServiceEtablissementBase::Supprimer(uint32_t ANumeroEtablissementBase) {
  auto& bases = TableDeBase<TXiEtablissementBase>(Base());
  VerifierArticleSupprimable(*this, bases, ANumeroEtablissementBase);
  bases.Supprimer(ANumeroEtablissementBase);
}

// Walks the interface's method table and recognises parameters by name, so a new method that
// reuses these parameter names is declared without a change here. A parameter under a new name
// needs its own branch.
void TServiceEtablissementBase::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEtablissementBase>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* bases = &TableDeBase<TXiEtablissementBase>(Base());
  const TXiClientServeur_* etablissements = &TableDeBase<TXiEtablissement>(Base());
  // The headings table is optional: when the base lacks it, the pointer is null and the
  // ANumeroEntete parameters are left undeclared.
  const TXiClientServeur_* entetes = TableDeBaseSiPresente<TXiEntete>(Base());
  // Declared by hand because ANumeroCree is not among the names the loop looks for.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), bases);
  for (const TMethodeTable& methode : IServiceEtablissementBase::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres) {
      // Names decide the table, and they are close to one another: ANumeroEtablissementDest and
      // both lists hold rows of TXiEtablissementBase, whereas ANumeroEtablissement alone is a row
      // of TXiEtablissement. The suffix .Elements points at the numbers inside a list rather than
      // at the list.
      if (parametre.Nom == "ANumeroEtablissementBase" ||
          parametre.Nom == "ANumeroEtablissementDest")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(), bases);
      else if (parametre.Nom == "ATableauEtablissements" ||
               parametre.Nom == "ATableauEtablissementsBase")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom + ".Elements",
                                     RuzBase(), bases);
      else if (parametre.Nom == "ANumeroEtablissement")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(),
                                     etablissements);
      else if (parametre.Nom == "ANumeroEntete" && entetes)
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(), entetes);
    }
}

}  // namespace calvane
