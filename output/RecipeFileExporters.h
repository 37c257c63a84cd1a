#pragma once
// The report writers of the recipe file formats: each writes one recipe per
// WriteRecipe, a paragraph per composed line, through the plain text file
// output of the export and print-to-file jobs. WriteRecipe answers 0 when the
// recipe was written, 1 for no recipe or an output that already failed.

#include "ExportLines.h"
#include "ReportWriter.h"

class CRecipeFileExporter : public CReportWriter {
public:
    explicit CRecipeFileExporter(COutputDevice* device) : CReportWriter(device, kSecondSize) {}
    int WriteRecipe(CRecipeData* recipe, const PrintLayout* layout) override;

protected:
    virtual void Compose(const CRecipeData& recipe, RecipeLines& lines) const = 0;
};

// The tagged text recipe format (".mjt").
class CTextRecipeExporter : public CRecipeFileExporter {
public:
    using CRecipeFileExporter::CRecipeFileExporter;

protected:
    void Compose(const CRecipeData& recipe, RecipeLines& lines) const override;
};

// MealMaster text (".mm").
class CMealMasterExporter : public CRecipeFileExporter {
public:
    using CRecipeFileExporter::CRecipeFileExporter;

protected:
    void Compose(const CRecipeData& recipe, RecipeLines& lines) const override;
};

// MasterCook text (".mxp").
class CMasterCookExporter : public CRecipeFileExporter {
public:
    using CRecipeFileExporter::CRecipeFileExporter;

protected:
    void Compose(const CRecipeData& recipe, RecipeLines& lines) const override;
};
