#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"

#include <algorithm>
#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Groupe.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/ImprimableBulletin.h"
#include "web/impression/SourceImprimableEleveClasse.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;

template <class TRequetes>
std::string NomIndividu(TBaseXiMrv& ABase, uint32_t ANumero) {
  const auto* requetes = ABase.Requetes<TRequetes>();
  return requetes != nullptr ? requetes->Nom(ANumero, MNP_Nom_Prenom) : std::string();
}

template <class TXi>
std::string Champ(TBaseXiMrv& ABase, uint32_t ANumero, auto ALecture) {
  auto* table = TableDeBaseSiPresente<TXi>(ABase);
  return table != nullptr && table->ArticleExiste(ANumero) ? ALecture(table->Donnees(ANumero))
                                                           : std::string();
}

}  // namespace

void TParametresGenerationPDFNotation::LirePiedEtHauteurs(const boost::json::object& AJSON) {
  const boost::json::object* options = Options(AJSON);
  TaillePolicePied = LireNombre(options, "taillePolicePied", "TaillePolicePied",
                                KTaillePoliceMinPDF, KTaillePoliceMaxPDF);
  // As for the main font, a minimum above the wanted size takes that size.
  TaillePolicePiedMin =
      std::min(TaillePolicePied, LireNombre(options, "taillePolicePiedMin", "TaillePolicePiedMin",
                                            KTaillePoliceMinPDF, KTaillePoliceMaxPDF));
  HauteurServiceMin = LireEntier(options, "hauteurServiceMin", "HauteurServiceMin",
                                 KHauteurServiceMinPDF, KHauteurServiceMaxPDF);
  HauteurServiceMax = LireEntier(options, "hauteurServiceMax", "HauteurServiceMax",
                                 HauteurServiceMin, KHauteurServiceMaxPDF);
}

uint32_t TParametresGenerationPDFNotation::LireEleve(const TXmlDonnee& AXmlDonnee,
                                                     const boost::json::object& AJSON) const {
  return LireRessource(AXmlDonnee.FEleve, AJSON, "eleve");
}

void TParametresGenerationPDFNotation::LirePeriode(const TXmlDonnee& AXmlDonnee,
                                                   const boost::json::object& AJSON) {
  NumeroPeriode = LireRessource(AXmlDonnee.FPeriodeNotation, AJSON, "periode");
}

void TParametresGenerationPDF_Bulletin::Lire(const TXmlDonnee& AXmlDonnee,
                                             const boost::json::object& AJSON) {
  TParametresGenerationPDF::Lire(AXmlDonnee, AJSON);
  const uint32_t classe = LireRessource(AXmlDonnee.FClasse, AJSON, "classe");
  const uint32_t eleve = LireEleve(AXmlDonnee, AJSON);
  NumeroRessource = eleve != 0 ? eleve : classe;
  GenreRessource =
      static_cast<uint8_t>(eleve != 0 ? R::HttpRessource_Eleve : R::HttpRessource_Classe);
  LirePeriode(AXmlDonnee, AJSON);
  LirePiedEtHauteurs(AJSON);
  AdapterHauteurService =
      LireBooleen(Options(AJSON), "adapterHauteurService", "AdapterHauteurService");
}

std::string TGestionGenerationPDFNotation::GetNomRessource() {
  const uint32_t numero = FParametresPDF.NumeroRessource;
  switch (static_cast<R>(FParametresPDF.GenreRessource)) {
    case R::HttpRessource_Classe: {
      const auto* classes = FBaseXi.Requetes<TRequetesVisuClasse>();
      return classes != nullptr ? classes->NomClasse(numero) : std::string();
    }
    case R::HttpRessource_Groupe: {
      const auto* groupes = FBaseXi.Requetes<TRequetesVisuGroupe>();
      return groupes != nullptr ? groupes->NomGroupe(numero, false) : std::string();
    }
    case R::HttpRessource_Enseignant:
      return NomIndividu<TRequetesVisuProfesseur>(FBaseXi, numero);
    case R::HttpRessource_Eleve:
      return NomIndividu<TRequetesVisuEleve>(FBaseXi, numero);
    case R::HttpRessource_Responsable:
      return NomIndividu<TRequetesVisuResponsable>(FBaseXi, numero);
    case R::HttpRessource_MaitreDeStage:
      return NomIndividu<TRequetesVisuMaitreDeStage>(FBaseXi, numero);
    case R::HttpRessource_Personnel:
      return NomIndividu<TRequetesVisuPersonnel>(FBaseXi, numero);
    case R::HttpRessource_Matiere:
      return Champ<TXiMatiere>(FBaseXi, numero,
                               [](const TypeMatiere& AMatiere) { return AMatiere.Libelle; });
    case R::HttpRessource_Salle:
      return Champ<TXiSalle>(FBaseXi, numero, [](const TypeSalle& ASalle) { return ASalle.Nom; });
    default:
      return {};
  }
}

void TGestionGenerationPDFNotation::AjouterSource(bool APourClasse) {
  FRapport.ViderSourcesImprimable();
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  TypeInfosImpression infos;
  const uint32_t numero = FParametresPDF.NumeroRessource;
  const auto genre = static_cast<R>(FParametresPDF.GenreRessource);
  if (genre == R::HttpRessource_Eleve && !APourClasse)
    infos.Init(FBaseXi, numero, 0, ParPeriode, FParametresPDF.NumeroPeriode, 0, 0);
  else if (genre == R::HttpRessource_Classe && APourClasse)
    infos.Init(FBaseXi, 0, numero, ParPeriode, FParametresPDF.NumeroPeriode, 0, 0);
  source->FListeInfosEleveClasse.Append(infos);
  FRapport.AjouterSourceImprimable(std::move(source));
}

void TGestionGenerationPDFNotation::DefinirOptions(
    TOptionsBulletinReleve& AOptions, const TParametresGenerationPDFNotation& AParametres) const {
  AOptions.FPolice.FTailleSouhaitee = TaillePoliceEnDixiemes(AParametres.TaillePolice);
  AOptions.FPolice.FTailleMin = TaillePoliceEnDixiemes(AParametres.TaillePoliceMin);
  AOptions.FPoliceAppreciations.FTailleSouhaitee =
      TaillePoliceEnDixiemes(AParametres.TaillePolicePied);
  AOptions.FPoliceAppreciations.FTailleMin =
      TaillePoliceEnDixiemes(AParametres.TaillePolicePiedMin);
  AOptions.FHauteurCelluleMin = AParametres.HauteurServiceMin;
  AOptions.FHauteurCelluleMax = AParametres.HauteurServiceMax;
}

namespace {

TParametresGenerationPDF_Bulletin& ParametresBulletin(TParametresGenerationPDF& AParametres) {
  auto* parametres = dynamic_cast<TParametresGenerationPDF_Bulletin*>(&AParametres);
  if (parametres == nullptr)
    throw EInvalidCast("TGestionGenerationPDF_Bulletin : paramètres " + AParametres.NomClasse());
  return *parametres;
}

}  // namespace

TGestionGenerationPDF_Bulletin::TGestionGenerationPDF_Bulletin(
    TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t ANumeroUtilisateur,
    uint8_t AGenreUtilisateur, TRapport& ARapport)
    : TGestionGenerationPDFNotation(ABase, AParametres, ANumeroUtilisateur, AGenreUtilisateur,
                                    ARapport),
      FParametres(ParametresBulletin(AParametres)) {}

void TGestionGenerationPDF_Bulletin::Initialiser() {
  const bool classe = FParametres.GenreRessource == static_cast<uint8_t>(R::HttpRessource_Classe);
  AjouterSource(classe);
  // The printable registers itself with the report, which owns it.
  auto* imprimable =
      new TImprimableBulletinTRV(FRapport, FBaseXi, false, static_cast<R>(FGenreUtilisateur),
                                 FNumeroUtilisateur, classe ? GL_Classe : GL_Eleve);
  TOptionsBulletin& options = imprimable->GetOptionsBulletin();
  DefinirOptions(options, FParametres);
  options.FHauteurLigneAppreciations = FParametres.AdapterHauteurService;
}

TGenreGenerationPDF GenreGenerationPDFBulletin() {
  return {[] { return std::make_unique<TParametresGenerationPDF_Bulletin>(); },
          [](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
             uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
            return std::make_unique<TGestionGenerationPDF_Bulletin>(ABase, AParametres,
                                                                    AUtilisateur, AGenre, ARapport);
          }};
}

}  // namespace calvane
