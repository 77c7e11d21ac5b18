#pragma once

#include <vector>

namespace calvane {

// A point or a vector of the plane.
class TPoint2D {
 public:
  TPoint2D() = default;
  TPoint2D(double AX, double AY) : FCoord{AX, AY} {}
  double X() const { return FCoord[0]; }
  double Y() const { return FCoord[1]; }

  void Assign(const TPoint2D& APoint) { *this = APoint; }
  TPoint2D Plus(const TPoint2D& APoint) const { return {X() + APoint.X(), Y() + APoint.Y()}; }
  TPoint2D Moins(const TPoint2D& APoint) const { return {X() - APoint.X(), Y() - APoint.Y()}; }
  void PlusEgale(const TPoint2D& APoint) { *this = Plus(APoint); }
  void MoinsEgale(const TPoint2D& APoint) { *this = Moins(APoint); }
  double ProduitScalaire(const TPoint2D& APoint) const {
    return X() * APoint.X() + Y() * APoint.Y();
  }
  TPoint2D Multiplie(double AFacteur) const { return {X() * AFacteur, Y() * AFacteur}; }
  void MultiplieEgale(double AFacteur) { *this = Multiplie(AFacteur); }
  // A factor of 0 leaves the coordinates as they are.
  TPoint2D Divise(double AFacteur) const;
  void DiviseEgale(double AFacteur) { *this = Divise(AFacteur); }
  bool EstEgalA(const TPoint2D& APoint) const;
  void SetNull() { FCoord[0] = FCoord[1] = 0; }
  bool EstVecteurNul() const { return FCoord[0] == 0 && FCoord[1] == 0; }
  // False for a null vector or no target; otherwise the target becomes (y, −x).
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
  double Norme() const;
  // False (and unchanged) when the length is within 1e-9 of 0.
  bool Normalise();
  static double Determinant(double AX1, double AY1, double AX2, double AY2) {
    return AX1 * AY2 - AY1 * AX2;
  }
  static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2) {
    return Determinant(AVect1.X(), AVect1.Y(), AVect2.X(), AVect2.Y());
  }

 private:
  double FCoord[2] = {0, 0};
};

// A line: a direction and a point of it; a null direction has no equation.
class TDroite2D {
 public:
  TDroite2D() = default;
  // With AEstVecteur, direction AVecteur through APoint; otherwise the line through both points.
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);
  void Assign(const TDroite2D& ADroite) { *this = ADroite; }
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);
  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }

  // a·x + b·y + c = 0; false (0, 0, 0) for a null direction.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  bool CalcXFromY(double AY, double& AX) const;
  bool CalcYFromX(double AX, double& AY) const;
  bool GetOrd0(double& AValeur) const;
  // Opposite directions are not parallel here.
  bool EstParallele(const TDroite2D& ADroite) const;
  // False for null directions, parallel lines, opposite ones (no single solution) or missing
  // equations.
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
  }
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};

// A piecewise-linear curve through points sorted by x (no two of equal x), extrapolated
// beyond its ends from the end segments.
class TDroitesParMorceaux {
 public:
  // A point whose x is already there is ignored.
  void AjoutePoint(double AX, double AY);
  bool CalculeYFromX(double AX, double& AY) const;
  void Clear();
  int NombrePoints() const { return static_cast<int>(FListePoints.size()); }

 private:
  std::vector<TPoint2D> FListePoints;
  mutable std::vector<TDroite2D> FListeEquations;
};

}  // namespace calvane
