#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/base/ZUVUnicodeString.h"
#include "language/QORBmeStringRepository.h"

/// What generated Modelica needs from the model around it: declarations, string numbers, the simulation monitor.
class QORBM2_EXPORT QORBmeMcaContext {
public:
    virtual ~QORBmeMcaContext() = default;

    virtual QORBmeStringSharedRepository* GetStringSharedRepository() const = 0;
    /// The names of the external C functions declared so far, each once.
    virtual const ZUVOmxOrderedOSet<ZUVUnicodeString>& GetCFunctionDeclarations() const = 0;
    virtual void AddCFunctionDeclaration(const ZUVUnicodeString& name) = 0;
    /// The type declarations made so far, each once.
    virtual const ZUVOmxOrderedOSet<ZUVUnicodeString>& GetTypeDeclarations() const = 0;
    virtual void AddTypeDeclaration(const ZUVUnicodeString& declaration) = 0;
    virtual const ZUVUnicodeString& GetSimulationMonitorMcaKEY() const = 0;
};

/// A context that only collects, for the host to read after the generation. It keeps the string repository alive.
class QORBM2_EXPORT QORBmeMcaLocalContext : public QORBmeMcaContext {
public:
    QORBmeStringSharedRepository* GetStringSharedRepository() const override {
        return QORBmeStringRepository::GetSharedRepository();
    }
    const ZUVOmxOrderedOSet<ZUVUnicodeString>& GetCFunctionDeclarations() const override { return _functions; }
    void AddCFunctionDeclaration(const ZUVUnicodeString& name) override { _functions.Insert(name); }
    const ZUVOmxOrderedOSet<ZUVUnicodeString>& GetTypeDeclarations() const override { return _types; }
    void AddTypeDeclaration(const ZUVUnicodeString& declaration) override { _types.Insert(declaration); }
    const ZUVUnicodeString& GetSimulationMonitorMcaKEY() const override { return _simulationMonitorKey; }

    /// Sets the key of the simulation monitor.
    void SimulationMonitorMcaKEY(const ZUVUnicodeString& key) { _simulationMonitorKey = key; }

private:
    QORBmeStringRepository _repository = QORBmeStringRepository::GetSharedRepositoryHandle(true);
    ZUVOmxOrderedOSet<ZUVUnicodeString> _functions;
    ZUVOmxOrderedOSet<ZUVUnicodeString> _types;
    ZUVUnicodeString _simulationMonitorKey;
};
