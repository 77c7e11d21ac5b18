/*
 * Finds services by establishment, teacher, subject, mode, discipline, group or division, and by
 * their full key. An index lookup by one number fills that field of an empty row and uses an index
 * whose first column is that field; the search by group or division walks the whole table instead.
 * The constructor builds the indexes ahead of any search and keeps the six tables that
 * CreerDansBase takes from the base. NumeroGroupe means nothing without GenreGroupe, so searches
 * by group use the two together.
 */
#include "schooldata/gep/TableMrv_ServiceGEP.h"

#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiServiceGEP::TXiServiceGEP(TXiDisciplineGEP& ADisciplines, TXiProfesseurGEP& AProfesseurs,
                             TXiModaliteGEP& AModalites, TXiMatiereGEP& AMatieres,
                             TXiGroupeGEP& AGroupes, TXiEtablissementBase& AEtablissements)
    : FDisciplines(ADisciplines),
      FProfesseurs(AProfesseurs),
      FModalites(AModalites),
      FMatieres(AMatieres),
      FGroupes(AGroupes),
      FEtablissements(AEtablissements) {
  // The kind comes before the number, so among a subject's services those of divisions (0) stand
  // before those of groups (1).
  FIndexMatiereGroupe = CreerIndex(false, {"NumeroMatiere", "GenreGroupe", "NumeroGroupe"});
  FIndexCle =
      CreerIndex(true, {"NumeroEtablissement", "NumeroProfesseur", "GenreGroupe", "NumeroGroupe",
                        "NumeroMatiere", "NumeroModalite", "ModaliteDElection"});
  FIndexEtablissementMatricule = CreerIndex(false, {"NumeroEtablissement", "Matricule"});
  FIndexMatiereModalite = CreerIndex(false, {"NumeroMatiere", "NumeroModalite", "GenreGroupe",
                                             "NumeroGroupe", "ModaliteDElection"});
  FIndexDiscipline = CreerIndex(false, {"NumeroDiscipline"});
  FIndexGroupe = CreerIndex(false, {"GenreGroupe", "NumeroGroupe"});
  FIndexModalite = CreerIndex(false, {"NumeroModalite"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiServiceGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroModalite", &FModalites, false);
  // The target depends on the row: GenreGroupe says whether NumeroGroupe points to a division or a
  // group, so no single table can be named here.
  DeclarerReferencementParGenre<TypeGenreGroupeServiceGEP>(false, false, "GenreGroupe",
                                                           "NumeroGroupe");
}

uint32_t TXiServiceGEP::ServiceDeCle(uint32_t AEtablissement, uint32_t AProfesseur,
                                     TypeGenreGroupeServiceGEP AGenreGroupe, uint32_t AGroupe,
                                     uint32_t AMatiere, uint32_t AModalite,
                                     TypeModaliteDElection AModaliteDElection) {
  TypeServiceGEP cle;
  cle.NumeroEtablissement = AEtablissement;
  cle.NumeroProfesseur = AProfesseur;
  cle.GenreGroupe = AGenreGroupe;
  cle.NumeroGroupe = AGroupe;
  cle.NumeroMatiere = AMatiere;
  cle.NumeroModalite = AModalite;
  cle.ModaliteDElection = AModaliteDElection;
  // Seven columns, seven compared: a column added to FIndexCle needs its value in the key and a
  // higher count here.
  const std::vector<uint32_t> numeros = FIndexCle->NumerosPourCle(cle, 7);
  return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeDiscipline(uint32_t ADiscipline) {
  TypeServiceGEP cle;
  cle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDEtablissement(uint32_t AEtablissement) {
  TypeServiceGEP cle;
  cle.NumeroEtablissement = AEtablissement;
  // Compares the establishment only, which leaves its services in Matricule order.
  return FIndexEtablissementMatricule->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeMatiere(uint32_t AMatiere) {
  TypeServiceGEP cle;
  cle.NumeroMatiere = AMatiere;
  // Rows come out by mode, then by kind and number of the group, as FIndexMatiereModalite orders
  // them.
  return FIndexMatiereModalite->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeModalite(uint32_t AModalite) {
  TypeServiceGEP cle;
  cle.NumeroModalite = AModalite;
  return FIndexModalite->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeProfesseur(uint32_t AProfesseur) {
  TypeServiceGEP cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeGroupeDeGenre(uint32_t AGroupe, bool AGroupeGEP) {
  std::vector<uint32_t> services;
  // ArticleExiste is tested before Donnees reads the row. Kind and number must both match, because
  // group 12 and division 12 share a number: in a search for group 12, a service with
  // EstUneDivisionGEP and 12 is passed over.
  for (uint32_t numero : ListeNumeros())
    if (ArticleExiste(numero) && EstUnGroupe(Donnees(numero)) == AGroupeGEP &&
        Donnees(numero).NumeroGroupe == AGroupe)
      services.push_back(numero);
  return services;
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeGroupeGEP(uint32_t AGroupe) {
  return ServicesDeGroupeDeGenre(AGroupe, true);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeDivisionGEP(uint32_t ADivision) {
  return ServicesDeGroupeDeGenre(ADivision, false);
}

uint32_t TXiServiceGEP::DisciplineDeMatiere(uint32_t AMatiere) {
  TypeServiceGEP cle;
  cle.NumeroMatiere = AMatiere;
  // Takes the first service in FIndexMatiereGroupe order, a division's ahead of a group's. Only
  // that one is read: if its NumeroDiscipline is 0 the answer is 0, even when a later service has
  // a discipline.
  const std::vector<uint32_t> numeros = FIndexMatiereGroupe->NumerosPourCle(cle, 1);
  return numeros.empty() ? 0 : Donnees(numeros.front()).NumeroDiscipline;
}

std::unique_ptr<TXiServiceGEP> TXiServiceGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiServiceGEP>(
      TableDeBase<TXiDisciplineGEP>(ABase), TableDeBase<TXiProfesseurGEP>(ABase),
      TableDeBase<TXiModaliteGEP>(ABase), TableDeBase<TXiMatiereGEP>(ABase),
      TableDeBase<TXiGroupeGEP>(ABase), TableDeBase<TXiEtablissementBase>(ABase));
}

}  // namespace calvane
