#include "web/notation/CvlGestionGenerationPDF_ReleveDeNotes.h"

#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/impression/ImprimableReleve.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;

TParametresGenerationPDF_ReleveDeNotes& ParametresReleve(TParametresGenerationPDF& AParametres) {
  auto* parametres = dynamic_cast<TParametresGenerationPDF_ReleveDeNotes*>(&AParametres);
  if (parametres == nullptr)
    throw EInvalidCast("TGestionGenerationPDF_ReleveDeNotes : paramètres " +
                       AParametres.NomClasse());
  return *parametres;
}

}  // namespace

void TParametresGenerationPDF_ReleveDeNotes::Lire(const TXmlDonnee& AXmlDonnee,
                                                  const boost::json::object& AJSON) {
  TParametresGenerationPDF::Lire(AXmlDonnee, AJSON);
  NumeroRessource = LireEleve(AXmlDonnee, AJSON);
  GenreRessource = static_cast<uint8_t>(R::HttpRessource_Eleve);
  LirePeriode(AXmlDonnee, AJSON);
  LirePiedEtHauteurs(AJSON);
}

TGestionGenerationPDF_ReleveDeNotes::TGestionGenerationPDF_ReleveDeNotes(
    TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t ANumeroUtilisateur,
    uint8_t AGenreUtilisateur, TRapport& ARapport, TDateTime ADateDuJour)
    : TGestionGenerationPDFNotation(ABase, AParametres, ANumeroUtilisateur, AGenreUtilisateur,
                                    ARapport),
      FParametres(ParametresReleve(AParametres)),
      FDateDuJour(ADateDuJour) {}

void TGestionGenerationPDF_ReleveDeNotes::Initialiser() {
  AjouterSource(false);
  // The printable registers itself with the report, which owns it.
  auto* imprimable = new TImprimableReleveTRV(FRapport, FBaseXi, static_cast<R>(FGenreUtilisateur),
                                              FNumeroUtilisateur, GL_Eleve, FDateDuJour);
  DefinirOptions(imprimable->GetOptionsReleve(), FParametres);
}

TGenreGenerationPDF GenreGenerationPDFReleveDeNotes(const THorlogeSessions& AHorloge) {
  return {
      [] { return std::make_unique<TParametresGenerationPDF_ReleveDeNotes>(); },
      [&AHorloge](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
                  uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
        return std::make_unique<TGestionGenerationPDF_ReleveDeNotes>(
            ABase, AParametres, AUtilisateur, AGenre, ARapport, AHorloge.Maintenant());
      }};
}

}  // namespace calvane
