/*
 * Accumulates the outcome of an operation run row by row, then carries it across a link. The
 * adding methods count successes and file row numbers in two lists, errors and cancellations, and
 * one row may stand in both. ResultatFinal then decides whether the caller receives the object at
 * all. Rows are written as Idents of FTable and turned back into numbers on reading, so writing
 * and reading must keep the same field order.
 */
#include "schooldata/tables/ResultatOperationTableau.h"

#include <algorithm>

#include "foundation/erreurs/Erreur.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/basestockee/RuzXiClientServeur.h"

namespace calvane {

// With no success, errors {4, 7} and cancellations {4, 7, 9} give true; cancellations {4} give
// false, since 7 is in error without being cancelled. An empty error list passes the test, so
// cancelled rows alone are enough.
bool TResultatOperationTableau::EstAnnulation() {
  if (FNombreSucces != 0 || FArticlesAnnules.empty()) return false;
  return std::all_of(FArticlesEnErreur.begin(), FArticlesEnErreur.end(), [&](uint32_t ANumero) {
    return std::find(FArticlesAnnules.begin(), FArticlesAnnules.end(), ANumero) !=
           FArticlesAnnules.end();
  });
}

bool TResultatOperationTableau::AjouterExceptionArticle(const std::exception& AException,
                                                        uint32_t ANumero,
                                                        TypeOptionOperationTableau AOption) {
  TRef<IResultat> resultat;
  if (const auto* avecResultat = dynamic_cast<const IExceptionAvecResultat*>(&AException))
    resultat = const_cast<IExceptionAvecResultat*>(avecResultat)->GetResultat();
  // AjouterResultatArticle counts a null result as a success, so an exception that carries no
  // result must be turned into an error here or its row would be reported as done.
  if (!resultat) resultat = Interroger<IResultat>(Creer<TErreur>(std::string(AException.what())));
  AjouterResultatArticle(resultat, ANumero, AOption);
  return true;
}

bool TResultatOperationTableau::AjouterResultatArticle(const TRef<IResultat>& AResultat,
                                                       uint32_t ANumero,
                                                       TypeOptionOperationTableau AOption) {
  if (!AResultat) {
    ++FNombreSucces;
    return true;
  }
  // This object may be passed as its own row result; adding it to itself would make the tree of
  // sub-results circular.
  if (AResultat.get() != static_cast<IResultat*>(this)) AjouterResultat(AResultat);
  // Both answers are taken before the lists change: when AResultat is this object, filing the row
  // first would alter what they say.
  const bool annulation = AResultat->EstAnnulation();
  const bool erreur = AResultat->EstErreur();
  if (annulation) FArticlesAnnules.push_back(ANumero);
  if (erreur) {
    FArticlesEnErreur.push_back(ANumero);
    // The row is filed before the throw, so the exception's result already lists it. If row 5
    // comes first and is both cancelled and in error, EResultatAnnulation leaves; had an earlier
    // row succeeded, EstAnnulation would be false and EResultat would leave instead.
    if (AOption == OOT_AnnulerSiErreur) {
      const TRef<IResultat> moi(static_cast<IResultat*>(this));
      if (EstAnnulation()) throw EResultatAnnulation(moi);
      throw EResultat(moi);
    }
  }
  // A result that is neither an error nor a cancellation stays as a sub-result, yet its row counts
  // as a success.
  if (erreur || annulation) return false;
  ++FNombreSucces;
  return true;
}

TRef<IResultat> TResultatOperationTableau::ResultatFinal(TypeOptionOperationTableau AOption) {
  if (NombreResultats() > 0 || AOption == OOT_ContinuerSiErreurRetourSucces)
    return TRef<IResultat>(static_cast<IResultat*>(this));
  return {};
}

void TResultatOperationTableau::EcrireIdents(IFormatter& AFormateur,
                                             const std::vector<uint32_t>& ANumeros) const {
  AFormateur.EcrireLongInt(static_cast<int32_t>(ANumeros.size()));
  for (uint32_t numero : ANumeros) {
    // The count is already written, so a missing row that is tolerated still writes an Ident, 0,
    // to keep the two in step: rows {3, 8} with 8 gone give 2, the Ident of 3, then 0.
    uint32_t ident = 0;
    if (FTable && FTable->ArticleExiste(numero))
      ident = FTable->IdentDeNumero(numero);
    else if (!FTolerance)
      throw EExceptionArticleInexistant(FTable, numero);
    AFormateur.EcrireLongWord(ident);
  }
}

void TResultatOperationTableau::Serialiser(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  // The name stays empty without a table or a delegate, and is written all the same because the
  // reader expects a string at this place.
  std::string nom;
  if (FTable)
    if (TRef<IPersistanceXi> delegue = FTable->GetDelegueModifications()) delegue->GetNom(nom);
  AFormateur.EcrireString(nom);
  AFormateur.EcrireLongInt(FNombreSucces);
  EcrireIdents(AFormateur, FArticlesEnErreur);
  EcrireIdents(AFormateur, FArticlesAnnules);
}

std::vector<uint32_t> TResultatOperationTableau::LireNumeros(IFormatter& AFormateur) const {
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  // Each Ident takes four bytes: a count beyond what is left is a lie.
  TStream* flux = AFormateur.GetFlux();
  // With 20 bytes left, a count of 5 passes and 6 is refused, before any memory is reserved for
  // it.
  if (nombre < 0 || (flux && nombre > flux->Restant() / 4))
    throw EReadError("Nombre d'articles invalide");
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    AFormateur.LireLongWord(ident);
    numeros.push_back(FTable->NumeroDIdentOuErreur(ident));
  }
  return numeros;
}

void TResultatOperationTableau::Deserialiser(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  std::string nom;
  AFormateur.LireString(nom);
  auto* stockee = dynamic_cast<TRuzXiClientServeur_*>(&RuzDonneeExigee(AFormateur, nom));
  if (!stockee || !stockee->GetXi()) throw EReadError("Table stockée attendue : " + nom);
  // Must be set before the two lists are read, because LireNumeros resolves each Ident through
  // FTable; the check above ensures that it is not null.
  FTable = stockee->GetXi();
  AFormateur.LireLongInt(FNombreSucces);
  FArticlesEnErreur = LireNumeros(AFormateur);
  FArticlesAnnules = LireNumeros(AFormateur);
}

std::vector<uint32_t> ArticlesEnErreurDeResultat(const TRef<IResultat>& AResultat) {
  if (TRef<IResultatOperationTableau> tableau = Interroger<IResultatOperationTableau>(AResultat))
    return tableau->ArticlesEnErreur();
  return {};
}

std::string TResultatBaseCreationTableauPartielle::GetMessage() {
  return "Erreur(s) lors de la création d'un tableau d'articles";
}

std::string TResultatBaseModificationTableauPartielle::GetMessage() {
  return "Erreur(s) lors de la modification d'un tableau d'articles";
}

std::string TResultatBaseSuppressionTableauPartielle::GetMessage() {
  return "Erreur(s) lors de la suppression d'un tableau d'articles";
}

std::string TResultatBaseCreationTableauPartielleAPartirEleve::GetMessage() {
  return "Erreur à l'affectation des options des élèves";
}

void EnregistrerResultatOperationTableau() {
  // Each concrete class has its own declaration, so a new kind of array result needs a line here
  // too.
  TObjetSerialisable::DeclarerMetaInfo<TResultatOperationTableau>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseCreationTableauPartielle>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseModificationTableauPartielle>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseSuppressionTableauPartielle>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseCreationTableauPartielleAPartirEleve>();
}

}  // namespace calvane
