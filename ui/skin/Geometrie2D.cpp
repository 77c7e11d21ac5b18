#include "ui/skin/Geometrie2D.h"

#include <cmath>

namespace calvane {
namespace {
constexpr double KEpsilon = 1e-9;
}

TPoint2D TPoint2D::Divise(double AFacteur) const {
  if (AFacteur == 0) return *this;
  return {X() / AFacteur, Y() / AFacteur};
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const {
  return std::fabs(X() - APoint.X()) < KEpsilon && std::fabs(Y() - APoint.Y()) < KEpsilon;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (EstVecteurNul() || !AVecteurNormal) return false;
  *AVecteurNormal = {Y(), -X()};
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (EstVecteurNul() || !AVecteurRotated) return false;
  *AVecteurRotated = {X() * std::cos(AAngle) - Y() * std::sin(AAngle),
                      X() * std::sin(AAngle) + Y() * std::cos(AAngle)};
  return true;
}

double TPoint2D::Norme() const {
  return std::sqrt(X() * X() + Y() * Y());
}

bool TPoint2D::Normalise() {
  const double norme = Norme();
  if (std::fabs(norme) < KEpsilon) return false;
  *this = {X() / norme, Y() / norme};
  return true;
}

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
  FVecteur = AP2.Moins(AP1);
  FPoint = AP1;
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
  FVecteur = AVecteur;
  FPoint = AP1;
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
  if (FVecteur.EstVecteurNul()) {
    AA = AB = AC = 0;
    return false;
  }
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c) || a == 0) return false;
  AX = -(b * AY + c) / a;
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c) || b == 0) return false;
  AY = -(a * AX + c) / b;
  return true;
}

bool TDroite2D::GetOrd0(double& AValeur) const {
  if (FVecteur.EstVecteurNul()) return false;
  AValeur = FVecteur.X() != 0 ? FPoint.Y() - FVecteur.Y() / FVecteur.X() * FPoint.X() : FPoint.X();
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  TPoint2D u = FVecteur, v = ADroite.FVecteur;
  if (u.EstVecteurNul() || v.EstVecteurNul()) return false;
  return u.Normalise() && v.Normalise() && u.EstEgalA(v);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite))
    return false;
  double a1, b1, c1, a2, b2, c2;
  if (!GetEquationForme(a1, b1, c1) || !ADroite.GetEquationForme(a2, b2, c2)) return false;
  const double determinant = TPoint2D::Determinant(a1, b1, a2, b2);
  // Opposite directions: no single solution.
  if (std::fabs(determinant) < KEpsilon) return false;
  APt = {TPoint2D::Determinant(-c1, b1, -c2, b2) / determinant,
         TPoint2D::Determinant(a1, -c1, a2, -c2) / determinant};
  return true;
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  double a, b, c;
  GetEquationForme(a, b, c);
  return std::fabs(a * APoint.X() + b * APoint.Y() + c) < KEpsilon;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance,
                              TPoint2D* APtOnDroite) const {
  TPoint2D normale;
  if (!GetVecteurNormal(&normale, true)) return false;
  TPoint2D intersection;
  if (!TDroite2D(normale, APoint, true).GetPointIntersection(*this, intersection)) return false;
  ADistance = intersection.Moins(APoint).Norme();
  if (APtOnDroite) *APtOnDroite = intersection;
  return true;
}

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  auto position = FListePoints.begin();
  for (; position != FListePoints.end(); ++position) {
    if (position->X() == AX) return;
    if (position->X() > AX) break;
  }
  FListePoints.insert(position, TPoint2D(AX, AY));
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) const {
  if (FListeEquations.empty()) {
    if (FListePoints.size() < 2) return false;
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
      FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
  }
  size_t segment = FListeEquations.size() - 1;
  for (size_t i = 0; i < FListeEquations.size(); ++i)
    if (FListePoints[i + 1].X() > AX) {
      segment = i;
      break;
    }
  return FListeEquations[segment].CalcYFromX(AX, AY);
}

void TDroitesParMorceaux::Clear() {
  FListePoints.clear();
  FListeEquations.clear();
}

}  // namespace calvane
