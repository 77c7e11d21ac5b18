/*
 * Loads the curricula, brings older ones up to date and completes the predefined ones.
 * InstancierTableStockee connects the parts: the manager of the initial rows, a reader chosen by
 * version, a renaming action for bases below 24, and a converter run after the load. The old
 * reader activates the renaming action as it converts records, and the action later rewrites the
 * labels in the table. The manager and the converter turn to a service of the base when there is
 * one, and exceptions from those creations or synchronisations do not stop the load.
 */
#include "storage/tables/niveaux/RuzTableMrv_Filiere.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/ServiceFiliere.h"
#include "schooldata/notation/ServiceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// The first and final years of STI2D, ST2S and STD2A, renamed since 24.
bool FiliereRenommeeDepuis24(TypeOrigineCreationFiliere AOrigine) {
  switch (AOrigine) {
    case OCF_Pre_Lycee_1ereSTI2D:
    case OCF_Pre_Lycee_1ereST2S:
    case OCF_Pre_Lycee_1ereSTD2A:
    case OCF_Pre_Lycee_TerSTI2D:
    case OCF_Pre_Lycee_TerST2S:
    case OCF_Pre_Lycee_TerST2DA:
      return true;
    default:
      return false;
  }
}

}  // namespace

TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine) {
  // The tests rely on the order of the enum: they compare with the last origin of a block, from
  // the lowest block up, so a new origin must be placed in the right range. Origins after the
  // professional block are Lycee.
  if (AOrigine <= OCF_Pre_College_Segpa) return College;
  if (AOrigine <= OCF_Pre_Lycee_AutresTerTechno) return Lycee;
  if (AOrigine <= OCF_Pre_Pro_AutresPro) return Professionnel;
  return Lycee;
}

void TRuzFiliereMrvAvant24::RuzVersArticle(const TypeRuzFiliereMrvAvant24& ARuz,
                                           TypeFiliere& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationFiliere>(ARuz.OrigineCreation);
  AArticle.Genre = ARuz.Genre;
  AArticle.LibelleCourt = ARuz.LibelleCourt;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.Visible = ARuz.Visible;
  // The pointer is null when the base has no curriculum table to rename in, hence the test.
  if (ActionRenommage) ActionRenommage->Activer();
}

void TActionRenommageLibelleArticleInitiaux::Executer(uint32_t ANumeroArticle, TRef<IErreur>&) {
  TypeFiliere filiere;
  FTable.LireArticle(ANumeroArticle, filiere);
  // Other curricula keep the labels stored in the base, including those typed by users.
  if (!FiliereRenommeeDepuis24(filiere.OrigineCreation)) return;
  // The label list is indexed by origin, so its order has to follow the enum; both labels are
  // replaced by the same text.
  const std::string libelle(kLibellesFilieres[filiere.OrigineCreation]);
  filiere.LibelleCourt = libelle;
  filiere.LibelleLong = libelle;
  FTable.Modifier(ANumeroArticle, filiere);
}

void TGestionnaireArticlesInitiauxFiliere::CreerArticlesSysteme(bool ACreationInterdite) {
  for (int rang = OCF_Pre_College_6eme; rang <= OCF_Pre_Lycee_TermSTMG; ++rang) {
    const auto origine = static_cast<TypeOrigineCreationFiliere>(rang);
    // A row that already bears the origin is left as it is, whatever its label.
    if (FTable.FiliereDOrigine(origine) != 0) continue;
    const TypeGenreFiliere genre = GenreFilierePredefinie(origine);
    const std::string libelle(kLibellesFilieres[rang]);
    uint32_t numero = FTable.FiliereDeGenreEtLibelle(genre, libelle);
    // Placed before the first write, so a forbidden creation neither adds a row nor gives an
    // origin to one matched by its label.
    if (ACreationInterdite) continue;
    if (numero == 0) {
      try {
        if (const TRef<IServiceFiliere> service = ServiceDeBase<IServiceFiliere>(FBase)) {
          service->Creer(genre, libelle, "", numero);
          FJournal.push_back("Service " + std::to_string(numero));
          // The number given by the service is checked against the table, because Donnees and
          // Modifier below work on that row.
          if (!FTable.ArticleExiste(numero)) numero = 0;
        } else {
          TypeFiliere filiere = FTable.NouvelArticle();
          filiere.Genre = genre;
          filiere.LibelleCourt = libelle;
          filiere.LibelleLong.clear();
          numero = FTable.Creer(filiere);
          FJournal.push_back("Creer " + std::to_string(numero));
        }
      } catch (const std::exception&) {
        // A failed creation skips this curriculum and the loop goes on with the next origin.
        numero = 0;
      }
    }
    if (numero == 0) continue;
    TypeFiliere filiere = FTable.Donnees(numero);
    // The origin is set here for matched rows and new ones alike, as neither creation branch sets
    // it; later passes then stop at FiliereDOrigine.
    filiere.OrigineCreation = origine;
    FTable.Modifier(numero, filiere);
  }
}

void TLecteurFilieresOfficielles::Executer(TRef<IErreur>& AErreur) {
  // The error is cleared first and not set again, so the caller sees none even when the
  // synchronisation throws.
  AErreur.Reset();
  auto* enseignements = dynamic_cast<TXiEnseignementLivretScolaire*>(
      FBase.GetTableFromType(TXiEnseignementLivretScolaire::ClasseStatique()));
  // Teachings already present are not touched: one row is enough to skip the synchronisation.
  if (!enseignements || enseignements->NombreArticles() != 0) return;
  try {
    if (const TRef<IServiceLivretScolaire> service =
            ServiceDeBase<IServiceLivretScolaire>(&FBase)) {
      // Recorded before the call, so an attempt that throws is in the journal too.
      FJournal.push_back("SynchroniserBaseDepuisXml");
      service->SynchroniserBaseDepuisXml();
    }
  } catch (const std::exception&) {
    // The booklet teachings stay empty; the load goes on.
  }
}

TRuzXi* InstancierTableStockee(const TXiFiliere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  auto* filieres =
      dynamic_cast<TXiFiliere*>(ARuzBase.BaseXi().GetTableFromType(TXiFiliere::ClasseStatique()));
  if (filieres)
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiFiliere::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxFiliere>(*filieres, &ARuzBase.BaseXi()));
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24})) {
    auto* ancien = ARuzBase.AjouterTable<TRuzFiliereMrvAvant24, TXiFiliere>(APremiereVersion, ANom);
    if (ancien && filieres) {
      auto action = std::make_unique<TActionRenommageLibelleArticleInitiaux>(*filieres);
      // The raw pointer must be taken before the move, which leaves the unique_ptr empty; the
      // stored table owns the action from then on.
      ancien->ActionRenommage = action.get();
      ancien->AjouterActionPostLecture(std::move(action));
    }
    table = ancien;
  } else {
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiFiliere>, TXiFiliere>(APremiereVersion, ANom);
  }
  // The converter needs both the stored table and a dictionary to be listed in; without either,
  // the table is still returned.
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      table && convertisseurs)
    convertisseurs->AjouterConvertisseur(
        TLecteurFilieresOfficielles::kNom,
        CreerPossede<TLecteurFilieresOfficielles>(ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
