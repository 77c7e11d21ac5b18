/*
 * Keeps the documents of each teacher, tied to the teacher's row and, for a stored file, to the
 * row of that file. Lists go through the index on teacher and label, while a single document is
 * read directly by its number.
 */
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDocumentJoint::TXiDocumentJoint(TXiProfesseur& AProfesseurs, TXiFichierExterne& AFichiers)
    : FProfesseurs(AProfesseurs), FFichiers(AFichiers) {
  // A teacher never has two documents of the same label.
  FIndexProfesseur = CreerIndex(true, {"NumeroProfesseur", "LienExterne.LibellePublie"});
  FIndexFichier = CreerIndex(false, {"LienExterne.NumeroFichierExterne"});
}

void TXiDocumentJoint::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  // The file may be 0, since a document can be an address, whereas the teacher above is required.
  DeclarerReferencement("LienExterne.NumeroFichierExterne", &FFichiers, true);
}

TypeLienExterne TXiDocumentJoint::LienExterne(uint32_t ADocument) const {
  const TypeDocumentJoint* ligne = ADocument == 0 ? nullptr : Article(ADocument, 0);
  return ligne ? ligne->LienExterne : TypeLienExterne{};
}

std::vector<uint32_t> TXiDocumentJoint::DocumentsDeProfesseur(uint32_t AProfesseur) {
  TypeDocumentJoint cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::string TXiDocumentJoint::RepertoireDeProfesseur(uint32_t AProfesseur) const {
  // Passing 1 makes Article raise on a missing row, so its result is used untested, while
  // LienExterne passes 0 and checks for null. Ident 12 gives the folder 12 and its backslash.
  return std::to_string(FProfesseurs.Article(AProfesseur, 1)->Ident) + "\\";
}

std::unique_ptr<TXiDocumentJoint> TXiDocumentJoint::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDocumentJoint>(TableDeBase<TXiProfesseur>(ABase),
                                        TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
