#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TXiPoleDisciplinaire> TXiPoleDisciplinaire::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPoleDisciplinaire>(TableDeBase<TXiProfesseur>(ABase));
}

TXiPoleDisciplinaire::TXiPoleDisciplinaire(TXiProfesseur& AProfesseurs)
    : FProfesseurs(AProfesseurs) {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexCoordinateur = CreerIndex(false, {"NumeroCoordinateur"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiPoleDisciplinaire::PredicatOriginePole);
}

void TXiPoleDisciplinaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordinateur", &FProfesseurs, true);
}

int32_t TXiPoleDisciplinaire::PredicatOriginePole(const TypePoleDisciplinaire& APole) const {
  return APole.OrigineCreation >= OCPD_Vide && APole.OrigineCreation <= OCPD_Expl_Scientifique
             ? modeUnique
             : modeNonIndexe;
}

void TXiPoleDisciplinaire::Vider() {
  TXiMrv<TypePoleDisciplinaire>::Vider();
  NumeroPoleVide = 0;
}

uint32_t TXiPoleDisciplinaire::PoleDOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) const {
  if (AOrigine == OCPD_Utilisateur) return 0;
  TypePoleDisciplinaire cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiPoleDisciplinaire::PoleDeLibelle(const std::string& ALibelle) const {
  TypePoleDisciplinaire cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiPoleDisciplinaire::PolesDeCoordinateur(uint32_t AProfesseur) const {
  TypePoleDisciplinaire cle;
  cle.NumeroCoordinateur = AProfesseur;
  return FIndexCoordinateur->NumerosPourCle(cle, 1);
}

bool TXiPoleDisciplinaire::ModifierOrigineCreation(uint32_t ANumero,
                                                   TypeOrigineCreationPoleDisciplinaire AOrigine) {
  if (!ArticleExiste(ANumero)) return false;
  TypePoleDisciplinaire pole = Donnees(ANumero);
  pole.OrigineCreation = AOrigine;
  return Modifier(ANumero, pole);
}

}  // namespace calvane
