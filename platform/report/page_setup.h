#pragma once
// Page geometry of a report and the units its layout is written in.
//
// Every position and size of a report (items, band heights, margins) is given
// in the report's unit; the engine works in points (1/72 inch) internally.
namespace quelm::report {

enum class Unit {
    Millimetre,
    Inch,
    Point,
    Pixel,  // screen pixel at 96 per inch, the unit of run-time layouts
};

// Converts a length in unit to points, and back.
double toPoints(double value, Unit unit);
double fromPoints(double points, Unit unit);

enum class Orientation { Portrait, Landscape };

enum class PaperSize { A4, Letter, Legal, Custom };

struct PageSetup {
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    // Sheet size in millimetres for PaperSize::Custom (portrait sense).
    double customWidthMm = 210.0;
    double customHeightMm = 297.0;
    // Margins in millimetres.
    double marginLeftMm = 10.0;
    double marginTopMm = 10.0;
    double marginRightMm = 10.0;
    double marginBottomMm = 10.0;

    // Sheet size in points with the orientation applied.
    double pageWidthPoints() const;
    double pageHeightPoints() const;
    // Printable width and height (sheet minus margins) in points.
    double printableWidthPoints() const;
    double printableHeightPoints() const;
};

}  // namespace quelm::report
