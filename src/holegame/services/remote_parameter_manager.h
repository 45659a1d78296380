#pragma once

#include "engine/scene/component.h"

/// Remote values that data lists, each with a type and a default.
class RemoteParameterManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<RemoteParameterManager>& type);

    class RemoteParamterConfig : public base::Object {
    public:
        static void Describe(base::TypeBuilder<RemoteParamterConfig>& type);

        enum class ConfigType { STRING, FLOAT, BOOL, INT };

        /// Replaces the value of its type by the remote one, asking every second until that is there.
        void FetchValue();

        std::string id;          ///< Its name in the game.
        std::string firebaseId;  ///< Its remote key.
        ConfigType configType = ConfigType::STRING;
        std::string stringValue;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };

    /// Absent, with an error in the log, when there is none.
    static base::Ref<RemoteParamterConfig> GetConfig(std::string_view id);

    void GetRemoteParameters();

    static inline base::Ref<RemoteParameterManager> instance;

    std::vector<base::Shared<RemoteParamterConfig>> remoteParameters;

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
};
