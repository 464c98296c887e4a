#pragma once
// What the order detail sets in its invoice editor, which the shipment forms
// build (foundation/form_creators.h), before a change under the external
// integration: the integration parameter the editor's rules read.
namespace quelm::foundation {

class IntegrationParameterEditor {
public:
    virtual ~IntegrationParameterEditor() = default;
    // The export parameter utiliza_integracao_zozu of the order's company.
    virtual void setIntegrationParameter(double value) = 0;
};

}  // namespace quelm::foundation
