/*
 * Builds the indexes of the sent letters, declares the rows they point to, and finds letters by
 * template, by recipient or by the person they are about. The three searches work alike: they fill
 * the key fields of a blank row and ask the matching index for all the numbers. A person's number
 * means something only beside its kind, so the two fields travel together in keys and references.
 */
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"

#include "schooldata/courriers/ReferencementGenreIndividu.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiLettreEnvoyee::TXiLettreEnvoyee(TXiEntete& AEntetes, TXiLettreType& ALettresTypes,
                                   TXiFichierExterne& AFichiersExternes)
    : FEntetes(AEntetes), FLettresTypes(ALettresTypes), FFichiersExternes(AFichiersExternes) {
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  // The pointer is dropped because no search of this class goes through this index; the same holds
  // for the other unassigned ones.
  CreerIndex(false, {"_GenreDestinataire", "DateEnvoi"});
  CreerIndex(false, {"_GenreDestinataire", "NumeroDestinataire"});
  CreerIndex(false, {"ProduitEnvoyeur", "DateEnvoi"});
  // Same fields as the recipient index above, in reverse order: the person comes first, then the
  // kind.
  FIndexDestinataire = CreerIndex(false, {"NumeroDestinataire", "_GenreDestinataire"});
  FIndexCible = CreerIndex(false, {"NumeroCible", "_GenreCible"});
  CreerIndex(false, {"NumeroEntete"});
  CreerIndex(false, {"NumeroFichierExterne"});
}

void TXiLettreEnvoyee::DeclarerReferencements() {
  DeclarerReferencement("NumeroEntete", &FEntetes, true);
  DeclarerReferencement("NumeroFichierExterne", &FFichiersExternes, true);
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  // The same number, say 12, may name a guardian under GI_Responsable and a pupil under GI_Eleve,
  // so the kind field is declared with it.
  DeclarerReferencementGenreIndividu(*this, "_GenreDestinataire", "NumeroDestinataire");
  DeclarerReferencementGenreIndividu(*this, "_GenreCible", "NumeroCible");
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDeLettreType(uint32_t ALettreType) {
  TypeLettreEnvoyeeCP cle;
  cle.NumeroLettreType = ALettreType;
  // The 1 matches the single field of this index. A zero template number finds the letters that
  // keep no template.
  return FIndexLettreType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDeDestinataire(uint32_t ANumero, int32_t AGenre) {
  TypeLettreEnvoyeeCP cle;
  cle.NumeroDestinataire = ANumero;
  cle._GenreDestinataire = AGenre;
  return FIndexDestinataire->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDeCible(uint32_t ANumero, int32_t AGenre) {
  TypeLettreEnvoyeeCP cle;
  cle.NumeroCible = ANumero;
  cle._GenreCible = AGenre;
  // A letter to guardian 12 about pupil 40 is found here with (40, GI_Eleve), and by
  // LettresDeDestinataire with (12, GI_Responsable).
  return FIndexCible->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiLettreEnvoyee> TXiLettreEnvoyee::CreerDansBase(TBaseXi& ABase) {
  // These tables are kept by reference and must outlive the new one, which belongs to the caller.
  return CreerPossede<TXiLettreEnvoyee>(TableDeBase<TXiEntete>(ABase),
                                        TableDeBase<TXiLettreType>(ABase),
                                        TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
